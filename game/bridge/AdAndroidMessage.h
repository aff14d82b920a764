#pragma once
// The one object the host application answers: "AndroidObject". It is made
// in every scene and kept across scene loads; a second one destroys itself,
// so the host always finds the first. It holds the one pending rewarded
// video and the one pending channel request, and the last channel
// description the host sent.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/bridge/Channel.h"

namespace engine {
class GameObject;
}

class AdAndroidMessage : public engine::Component {
 public:
  static inline const std::string objectName = "AndroidObject";

  // The receiver, or none before the first scene has made it.
  static AdAndroidMessage* Instance();
  // Makes the receiver object in the current scene (a duplicate goes away).
  static engine::GameObject* Create();

  // Rewarded video. A new request replaces the pending one: only the last
  // caller hears the answer. With a `screen`, a success that arrives once
  // that screen is gone or hidden grants nothing.
  std::function<void(bool)> Action;
  engine::Ref<engine::GameObject> actionScreen;
  std::function<void(const ChannelObj&)> ActionCh;

  Channel initChannel = Channel::Null;
  std::string mail;
  bool moreGames = false;
  bool ysclBtn = false;
  bool showMail = false;
  bool showAdIcon = false;

  void callMsg(const std::string& info);
  void callFail(const std::string& info);
  void callChannel(const std::string& info);

  // Stores the pending video, replacing any other.
  void SetVideo(std::function<void(bool)> action, const engine::GameObject* screen = nullptr);
  bool VideoPending() const { return static_cast<bool>(Action); }
  // Forgets the pending video (its request could not go out).
  void DropVideo();
  ChannelObj Description() const;
  // Counts the descriptions taken in, so screens notice a new one.
  int DescriptionsHeard() const { return descriptionsHeard_; }

  const engine::MethodTable* methods() const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  std::function<void(bool)> TakeAction();
  bool ScreenGone() const;

  bool hasScreen_ = false;
  int descriptionsHeard_ = 0;
};
