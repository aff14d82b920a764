#pragma once
// The desktop's rewarded "video": a short advertisement played over the
// game in its own layer, with a bar and a countdown to the reward and a
// close button. Played to the end it answers "watched"; closed (or the
// Escape key) before that, "not watched". Runs on unscaled time, so it
// plays over a paused run too.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdVideoOverlay : public engine::Component {
 public:
  using Done = std::function<void(bool watched)>;

  float lengthSeconds = 5;
  engine::Ref<engine::GameObject> screen;  // everything shown while it plays
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> textCountdown;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Image> sun;
  std::vector<engine::Ref<engine::Image>> coins;
  std::vector<engine::Ref<engine::Image>> buildings;

  // Plays a video over whatever shows, building the overlay on first use.
  // A request while one plays starts it again and takes over its answer.
  static void Show(const std::string& parameter, Done done);
  static AdVideoOverlay* Current();

  void Play(const std::string& parameter, Done done);
  void ButtonCloseClick();
  bool Playing() const;
  float Age() const { return age_; }

  const engine::MethodTable* methods() const override;
  // Before the pages, so its Escape is its own.
  int executionOrder() const override { return -50; }

 protected:
  void created() override;
  void destroyed() override;
  void frame() override;

 private:
  static AdVideoOverlay* Build();
  void Finish(bool watched);
  void Animate();

  Done done_;
  float age_ = 0;
};
