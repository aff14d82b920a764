/*
 * Drives the dialog from a stored state it reaches through slots(): an active record (use), one on
 * offer (offered) and the last one done (old). A refresh shows the active record or the empty
 * state and starts a request. A reply that fits becomes the offer, and GetNew turns the offer into
 * the active record, called either by the button or by the automatic accept. The button reads its
 * own label to tell apply from cancel, so whatever changes the state has to set the label too.
 */
#include "game/missions/OfferController.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/missions/OfferRecords.h"
#include "game/online/ServiceCall.h"
#include "game/progression/BridgeHooks.h"

namespace {

void SetText(const TextRef& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->text = text;
}

void SetActive(const ObjectRef& ref, bool on) {
  if (engine::GameObject* obj = ref.get()) obj->setActive(on);
}

// Switches the whole object that carries the text, not just the text component.
void SetActive(const TextRef& ref, bool on) {
  if (engine::Text* t = ref.get()) t->gameObject().setActive(on);
}

}  // namespace

// Zero padding keeps the width fixed, as in 2024-03-07: ten characters and the terminator fit the
// buffer, and snprintf would cut anything longer.
std::string OfferController::LocalDay() {
  const auto now = engine::platform::Platform::current().device().now();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
  return text;
}

void OfferController::Label(const LanguageText& text) { SetText(textApplyCancel, text[Modules::indexLanguage]); }

// Also the starting point of each refresh, not only the answer to a failure: StartShowMessage
// calls it first and then shows the active record over it. While empty_ is set, the apply button
// merely closes the dialog.
void OfferController::HandleFailLoad() {
  empty_ = true;
  Label(AllLanguages::menuApply);
  SetActive(parentContent, false);
  SetActive(textNoContent, true);
  SetText(textNoContent, slots().none[Modules::indexLanguage]);
}

const engine::MethodTable* OfferController::methods() const {
  static const auto table =
      engine::MethodTable::of<OfferController>({{"ButtonApplyCancelClick", &OfferController::ButtonApplyCancelClick},
                                                {"ButtonCloseClick", &OfferController::ButtonCloseClick}});
  return &table;
}

// A box that is active itself but sits under a hidden parent counts as closed, so it does not take
// the back key.
bool OfferController::Open() const {
  const engine::GameObject* box = messageBox.get();
  return box && box->activeInHierarchy();
}

// The back key closes the dialog on top; the menu sees a dialog open and
// leaves the press alone.
void OfferController::frame() {
  if (Open() && engine::Input::useKeyDown(engine::Key::Back)) ButtonCloseClick();
}

// The counts are kept even when the line is hidden, because UpdateLanguage writes the line again
// from them.
void OfferController::ShowProgress(const std::string& record, int done, int total) {
  const bool active = !record.empty() && record == slots().use;
  SetActive(parentProgress, active);
  progressDone_ = done;
  progressTotal_ = total;
  if (active) SayProgress();
}

void OfferController::SayProgress() {
  SetText(textProgress, AllLanguages::menuLastRun[Modules::indexLanguage] + "  " + std::to_string(progressDone_) + "/" +
                            std::to_string(progressTotal_));
}

void OfferController::UpdateLanguage() {
  Slots s = slots();
  SetText(textTitle, s.title[Modules::indexLanguage]);
  SetText(textInfo, s.info[Modules::indexLanguage]);
  SetText(textNote, s.note[Modules::indexLanguage]);
  SetText(textNoContent, s.none[Modules::indexLanguage]);
  Label(s.use.empty() ? AllLanguages::menuApply : AllLanguages::menuCancel);
  SayProgress();
}

// The counterpart of HandleFailLoad: it clears the empty state before the subclass fills in the
// record.
void OfferController::ShowOffer(const std::string& record) {
  empty_ = false;
  SetActive(textNoContent, false);
  SetActive(parentContent, true);
  SetValueContent(record);
}

void OfferController::StartShowMessage(bool updateLanguages) {
  if (updateLanguages) UpdateLanguage();
  HandleFailLoad();
  Slots s = slots();
  if (!s.use.empty()) {
    // With a record already active, a later reply must not be accepted by itself.
    s.autoGet = false;
    ShowOffer(s.use);
    Label(AllLanguages::menuCancel);
    // Has to follow ShowOffer: the reset puts the run's count back to 0, and the dialog would then
    // show 0/10 instead of the last run's 3/10.
    s.reset();
  }
  if (!s.link.empty() && !Fetching()) fetch_ = startRoutine(GetValue());
}

void OfferController::AskAgainIfEmpty() {
  if (empty_ && slots().use.empty() && !Fetching()) StartShowMessage(false);
}

// The slots are references, so reading s.use or s.autoGet after the wait gives the state of that
// moment, including what the player pressed in the meantime.
engine::Routine OfferController::GetValue() {
  Slots s = slots();
  engine::platform::WebForm form;
  // The day the game rolls over on, so the service's offer turns with it.
  form.add("table", s.table).add("day", LocalDay());
  engine::platform::WebRequest request = engine::platform::Platform::current().web().post(s.link, form);
  co_await ServiceCall::Await(request);
  const std::string reply = ServiceCall::Answered(request) ? request.text() : std::string();
  request.release();
  if (!s.use.empty()) co_return;  // the active one stays on show
  // IsNoOffer comes first, so that a plain "nothing today" is not logged by the parser as a
  // refused record.
  const bool fits = !OfferRecords::IsNoOffer(reply) && Valid(reply);
  // The whole record is compared, its day field included: the same mission sent with another day
  // is a new offer.
  const bool again = fits && !s.fresh && reply == s.old;
  if (!fits || again) {
    if (again) engine::log(s.table, ": today's offer is done already");
    HandleFailLoad();
    co_return;
  }
  s.offered = reply;
  ShowOffer(reply);
  Label(AllLanguages::menuApply);
  if (s.autoGet) GetNew();
}

// The record must be stored before saveUse and reset, as neither takes it as an argument. The
// content is drawn last so that it picks up the count after the reset.
void OfferController::GetNew() {
  Slots s = slots();
  if (s.offered.empty()) return;
  Label(AllLanguages::menuCancel);
  s.use = s.offered;
  s.saveUse();
  s.reset();
  s.autoGet = false;
  SetValueContent(s.use);  // its count starts at 0 now
}

// The label may still be in a language chosen earlier, so it is compared with the cancel word of
// every language. Without a label element the stored state decides.
bool OfferController::CancelShowing() const {
  engine::Text* label = textApplyCancel.get();
  if (!label) return !slots().use.empty();
  for (const std::string& cancel : AllLanguages::menuCancel)
    if (label->text == cancel) return true;
  return false;
}

void OfferController::ButtonApplyCancelClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  Slots s = slots();
  if (CancelShowing()) {
    Label(AllLanguages::menuApply);
    // The dropped one stays on offer, so it can be taken again at once.
    if (s.offered.empty()) s.offered = s.use;
    // Cleared only after the copy above, or there would be nothing left to offer again.
    s.use.clear();
    s.saveUse();
    if (!empty_ && !s.offered.empty()) SetValueContent(s.offered);
    // Needed although ShowProgress hides the line for a record that is not active: SetValueContent
    // is skipped when the dialog is empty, and it returns early on a record that does not parse.
    SetActive(parentProgress, false);
    return;
  }
  if (empty_) {
    ButtonCloseClick();
    return;
  }
  GetNew();
}

// Saves the active record, then calls adHome on each path, also when there is no box. A box with
// an animator is only sent the trigger and is not switched off here.
void OfferController::ButtonCloseClick() {
  slots().saveUse();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  engine::GameObject* box = messageBox.get();
  if (!box) return BridgeHooks::adHome();
  if (auto* animator = box->getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    box->setActive(false);
  BridgeHooks::adHome();
}
