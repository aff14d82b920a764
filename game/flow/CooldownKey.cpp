/*
 * Runs the dialog that offers a reward for a watched video after a wait. Opening sets the captions
 * and starts a once-a-second update that compares the device clock with a saved stamp and drives
 * the bar and status line. The watch button requests a video, and its answer leads to the reward,
 * a new stamp and the closing of the dialog. Subclasses vary the offer through the virtual steps,
 * while opening, closing and granting stay here. The showing flag ties these together: once it is
 * cleared, late answers and the back key are ignored.
 */
#include "game/flow/CooldownKey.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"

namespace {
constexpr const char* kStamp = "GetKey";

// Device time in seconds, on the same scale as the saved stamp, so the two can be subtracted
// directly.
std::int64_t now() { return engine::platform::Platform::current().device().now().serialSeconds(); }
}  // namespace

const engine::MethodTable* CooldownKey::methods() const {
  static const auto table = engine::MethodTable::of<CooldownKey>({
      {"ShowMessageBox", &CooldownKey::ShowMessageBox},
      {"UpdateTime", &CooldownKey::UpdateTime},
      {"ButtonViewAdsClick", &CooldownKey::ButtonViewAdsClick},
      {"ButtonCloseClick", &CooldownKey::ButtonCloseClick},
  });
  return &table;
}

void CooldownKey::RewardKeysSkis() {
  if (Modules::itemBonusViewAds == "Skis") {
    // The count stops at the maximum: one below it gains one, and a player already there stays
    // there. Keys below have no such cap.
    Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
    ModulesSave::SaveSkis();
  } else if (Modules::itemBonusViewAds == "Key") {
    Modules::totalKey += 1;
    ModulesSave::SaveKey();
  }
}

// Closing counts as closed: the box stays on screen while it animates away.
bool CooldownKey::Open() const {
  return showing_ && gameObject().activeInHierarchy() && (!messageBox || messageBox->activeInHierarchy());
}

void CooldownKey::SayTitles() {
  const int i = Modules::indexLanguage;
  if (textButton) textButton->text = AllLanguages::menuApply2[i];
  if (textTitle) textTitle->text = AllLanguages::menuGetKeys[i];
  if (textInfo) textInfo->text = AllLanguages::menuNoteKeys[i];
}

void CooldownKey::ShowMessageBox() {
  showing_ = true;
  SayTitles();
  // Read from the bar as it stands, before Wait() runs. An offer whose Wait() does nothing
  // therefore keeps the status chosen here.
  const bool ready = runProgress && runProgress->fillAmount() >= 1;
  if (textStatus)
    textStatus->text = (ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait)[Modules::indexLanguage];
  // Opening the dialog again must not leave two repeating updates running side by side.
  cancelCall("UpdateTime");
  Wait();
}

void CooldownKey::Wait() {
  // The first update is made at once, so the bar and status are right before the first second has
  // passed.
  UpdateTime();
  // Real seconds: the offer is on the menu, where the game's clock runs.
  callRepeating("UpdateTime", 1, 1);
}

void CooldownKey::UpdateTime() {
  const std::int64_t elapsed = now() - ModulesSave::LoadOldDateTime(kStamp).serialSeconds();
  if (elapsed < 0) {
    // The clock was set back before the stamp: start the wait again from
    // now, with nothing taken and nothing given.
    engine::log("free-key stamp is in the future (clock set back): waiting again from now");
    ModulesSave::SaveNewDateTime(kStamp);
    allowClick = false;
    if (runProgress) runProgress->setFillAmount(0);
    if (textStatus) textStatus->text = AllLanguages::menuPleaseWait[Modules::indexLanguage];
    return;
  }
  // The share of the wait that has passed: with 15 seconds to wait and 6 gone it is 0.4, and from
  // 15 on it is 1 or more. A wait of zero or less counts as over at once, which also avoids
  // dividing by zero.
  const float p = secondsCooldown > 0 ? static_cast<float>(elapsed) / secondsCooldown : 1.f;
  allowClick = p >= 1;
  if (textStatus)
    textStatus->text =
        (allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait)[Modules::indexLanguage];
  // Past the end the share goes on growing, 2.0 after 30 of 15 seconds, so a finished wait is
  // shown as exactly full.
  if (runProgress) runProgress->setFillAmount(allowClick ? 1.f : p);
}

bool CooldownKey::RequestVideo(const std::function<void(bool)>& done) { return BridgeHooks::video(Reward(), done); }

void CooldownKey::ButtonViewAdsClick() {
  engine::Ref<CooldownKey> self = this;
  auto answer = [self](bool watched) {
    // An answer after the dialog has closed grants nothing.
    if (!self || !self->Open()) return;
    if (watched)
      self->CallReward(true);
    else
      BridgeHooks::toast(AllLanguages::no404[Modules::indexLanguage]);
  };
  // A request that returns false is handled like an unwatched video, so the player still gets the
  // toast.
  if (!RequestVideo(answer)) answer(false);
}

void CooldownKey::CallReward(bool watched) {
  if (!watched) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // RewardKeysSkis() picks what to grant from this shared value, so it has to be set before that
  // call.
  Modules::itemBonusViewAds = Reward();
  RewardKeysSkis();
  // The wait starts over, so one wait pays one reward.
  ModulesSave::SaveNewDateTime(kStamp);
  // Written after the grant so the menu shows the new total. Reward() returns a C string, and
  // wrapping one side in std::string compares the text instead of the pointers.
  if (textNumMenu)
    textNumMenu->text = std::to_string(Reward() == std::string("Key") ? Modules::totalKey : Modules::totalSkis);
  ButtonCloseClick();
  const LanguageText& what =
      Reward() == std::string("Key") ? AllLanguages::menuGetFreeKeys : AllLanguages::menuGetFreeHua;
  BridgeHooks::alert(what[Modules::indexLanguage] + " +1 ");
}

void CooldownKey::ButtonCloseClick() {
  // Cleared first because the box may stay active through its closing animation, and Open() must
  // already say no by then.
  showing_ = false;
  BridgeHooks::adHome();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  cancelCall("UpdateTime");
  // The dialog may be a separate object; when none is set, this component's own object is the box.
  engine::GameObject* box = messageBox ? messageBox.get() : &gameObject();
  if (auto* animator = box->getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    box->setActive(false);
}

void CooldownKey::frame() {
  // Open() is tested first, so a closed dialog does not use up a back press meant for another
  // screen.
  if (Open() && BackKey::Take()) ButtonCloseClick();
}
