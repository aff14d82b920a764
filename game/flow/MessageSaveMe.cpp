/*
 * Runs a revive offer against a count of physics steps. StartShowMessage fills the labels and arms
 * the count through mesShow, step() drains the radial icon, and a tap or the end of the count
 * disarms it. OpenBuyKeys follows when the count runs out or when HandleReborn returns false.
 */
#include "game/flow/MessageSaveMe.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/RevivePrice.h"

namespace {
void fire(engine::GameObject& dialog, const char* trigger) {
  if (auto* animator = dialog.getComponent<engine::Animator>()) animator->setTrigger(trigger);
}
}  // namespace

const engine::MethodTable* MessageSaveMe::methods() const {
  static const auto table = engine::MethodTable::of<MessageSaveMe>({
      {"StartShowMessage", &MessageSaveMe::StartShowMessage},
      {"ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick},
      {"PanelOutsideClick", &MessageSaveMe::PanelOutsideClick},
  });
  return &table;
}

void MessageSaveMe::StartShowMessage() {
  if (textSaveMe) textSaveMe->text = AllLanguages::playSaveMe[Modules::indexLanguage];
  if (totalTextKey) totalTextKey->text = std::to_string(Modules::totalKey);
  if (textKey) textKey->text = std::to_string(RevivePrice::Keys(Modules::timeSaveMe));
  if (iconCooldown) iconCooldown->setFillAmount(1);
  // step() counts its own calls, so the seconds are turned into a number of steps here.
  totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
  tunTime = 0;
  mesShow = true;
}

void MessageSaveMe::step() {
  if (!mesShow) return;
  if (tunTime < totalTime) {
    ++tunTime;
    // With totalTime 150, step 75 leaves a fill of 1 - 75/150 = 0.5. A totalTime of 0 fails the
    // test above, so this never divides by zero.
    if (iconCooldown) iconCooldown->setFillAmount(1 - static_cast<float>(tunTime) / static_cast<float>(totalTime));
    return;
  }
  mesShow = false;
  gameObject().setActive(false);
  OpenBuyKeys();
}

// Once the offer is taken or has closed, further taps (the panel is still
// shrinking away) must not pay for a second revive.
void MessageSaveMe::ButtonSaveMeClick() {
  if (!mesShow || tunTime >= totalTime) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!Modules::HandleReborn()) OpenBuyKeys();
  // Closes on both outcomes, whether or not HandleReborn succeeded.
  fire(gameObject(), "TriClose");
  tunTime = 0;
  mesShow = false;
}

void MessageSaveMe::OpenBuyKeys() {
  engine::GameObject* box = Modules::mesNotEnoughKey.get();
  if (!box) return;
  box->setActive(true);
  fire(*box, "TriOpen");
  box->sendMessage("StartShowMessage");
}
