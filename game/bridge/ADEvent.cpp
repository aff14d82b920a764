/*
 * Keeps two buttons and a mail line in step with the store channel. On creation it applies what
 * the receiver holds and requests a newer description; later each frame compares the receiver's
 * count and the language with the last ones applied. Both routes end in Apply.
 */
#include "game/bridge/ADEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdShow.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/ChannelDescription.h"

const engine::MethodTable* ADEvent::methods() const {
  static const auto table = engine::MethodTable::of<ADEvent>({
      {"ButtonYsclClick", &ADEvent::ButtonYsclClick},
      {"ButtonMoreClick", &ADEvent::ButtonMoreClick},
  });
  return &table;
}

void ADEvent::created() {
  if (gameObject().isTemplate()) return;
  // What is known now, then what the host says.
  if (AdAndroidMessage* receiver = AdAndroidMessage::Instance()) Apply(receiver->Description());
  // The answer may come after this component is destroyed, so the callback keeps a Ref it can
  // test.
  engine::Ref<ADEvent> self = this;
  AdvertisingSystem::RequestChannel([self](const ChannelObj& channel) {
    if (self) self->Apply(channel);
  });
}

void ADEvent::frame() {
  AdAndroidMessage* receiver = AdAndroidMessage::Instance();
  if (!receiver) return;
  // The mail's prefix may follow the language shown.
  const bool chinese = AdShow::ChineseShown();
  // seen_ starts at -1 and the count at 0, so the first comparison always applies.
  if (receiver->DescriptionsHeard() == seen_ && chinese == seenChinese_) return;
  seen_ = receiver->DescriptionsHeard();
  seenChinese_ = chinese;
  Apply(receiver->Description());
}

std::string ADEvent::MailPrefix() const { return "客服邮箱:"; }

void ADEvent::Apply(const ChannelObj& channel) {
  if (btnYscl) btnYscl->setActive(channel.ysclBtn);
  if (btnMore) btnMore->setActive(channel.moreGames);
  if (!textMail) return;
  textMail->gameObject().setActive(channel.showMail);
  // Keeps markup in the host's text from being interpreted.
  textMail->richText = false;
  textMail->text = MailPrefix() + ChannelDescription::PlainText(channel.mail);
}

void ADEvent::ButtonYsclClick() { AdShow::AdYscl(); }
void ADEvent::ButtonMoreClick() { AdShow::AdMore(); }
