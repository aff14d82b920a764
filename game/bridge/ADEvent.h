#pragma once
// The store's row of extras on a page: the privacy-policy and more-games
// buttons and the customer-service mail, each shown when the store channel
// allows it. It asks the host for the channel when it is created.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/bridge/Channel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ADEvent : public engine::Component {
 public:
  engine::Ref<engine::GameObject> btnYscl;
  engine::Ref<engine::GameObject> btnMore;
  engine::Ref<engine::Text> textMail;

  // Shows what `channel` allows, the mail after `mailPrefix`.
  void Apply(const ChannelObj& channel);
  void ButtonYsclClick();
  void ButtonMoreClick();

  const engine::MethodTable* methods() const override;

 protected:
  void created() override;
  // Follows every description the host sends later, whoever asked for it,
  // and the language shown.
  void frame() override;
  // "客服邮箱:" for this row; language-dependent in AdShowView.
  virtual std::string MailPrefix() const;

 private:
  int seen_ = -1;
  bool seenChinese_ = false;
};
