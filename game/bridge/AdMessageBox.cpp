/*
 * Shows one question at a time in a panel that is built on first use and then kept across scene
 * loads. Alert and ConfirmQuit both go through Box, which finds or builds the instance, and Ask,
 * which fills in the texts and shows the panel. The buttons and Escape lead to Close, which hides
 * it and hands the answer to done_.
 */
#include "game/bridge/AdMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bridge/BridgeWidgets.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

using engine::Color;

namespace {
// Above the video overlay, under the toast.
constexpr int kSortOrder = 950;

engine::Ref<AdMessageBox>& currentSlot() {
  static engine::Ref<AdMessageBox> slot;
  return slot;
}

void caption(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().getComponentInChildren<engine::Text>(true)) label->text = text;
}
}  // namespace

const engine::MethodTable* AdMessageBox::methods() const {
  static const auto table = engine::MethodTable::of<AdMessageBox>({
      {"ButtonOkClick", &AdMessageBox::ButtonOkClick},
      {"ButtonCancelClick", &AdMessageBox::ButtonCancelClick},
  });
  return &table;
}

AdMessageBox* AdMessageBox::Current() { return currentSlot().get(); }

void AdMessageBox::created() {
  if (!gameObject().isTemplate()) currentSlot() = this;
}

void AdMessageBox::destroyed() {
  if (currentSlot().get() == this) currentSlot().reset();
}

// Build's new component enters the slot through created, so the next call finds it there.
AdMessageBox& AdMessageBox::Box() {
  AdMessageBox* b = Current();
  return b ? *b : *Build();
}

void AdMessageBox::Alert(const std::string& text) {
  // The empty cancel text is what asks for a single button, and no callback is needed as there is
  // nothing to decide.
  Box().Ask(text, AllLanguages::playBonusButton[Modules::indexLanguage], "", nullptr);
}

void AdMessageBox::ConfirmQuit(Done done) {
  const int l = Modules::indexLanguage;
  // One table entry serves twice: with a question mark as the message, and alone as the OK
  // caption.
  Box().Ask(AllLanguages::menuQuitGame[l] + "?", AllLanguages::menuQuitGame[l], AllLanguages::menuCancel[l],
            std::move(done));
}

void AdMessageBox::Ask(const std::string& text, const std::string& ok, const std::string& cancel, Done done) {
  // A new question answers the old one as cancelled.
  if (done_) Close(false);
  done_ = std::move(done);
  if (message) message->text = text;
  caption(buttonOk.get(), ok);
  caption(buttonCancel.get(), cancel);
  const bool twoButtons = !cancel.empty();
  if (buttonCancel) buttonCancel->gameObject().setActive(twoButtons);
  // With two buttons the centres are 160 apart (80 and -80) and each is 150 wide, leaving a gap of
  // 10; a lone OK moves to the middle.
  if (buttonOk) buttonOk->transform().setLocalPosition({twoButtons ? 80.f : 0.f, 40, 0});
  if (screen) screen->setActive(true);
}

// Goes by the panel, not by done_, since an alert is open without a callback.
bool AdMessageBox::Shown() const { return screen && screen->activeSelf(); }

void AdMessageBox::ButtonOkClick() { Close(true); }
void AdMessageBox::ButtonCancelClick() { Close(false); }

void AdMessageBox::Close(bool confirmed) {
  // The callback is taken out and the panel hidden before it runs. If it asks a new question,
  // hiding afterwards would close that one.
  Done done = std::move(done_);
  done_ = nullptr;
  if (screen) screen->setActive(false);
  if (done) done(confirmed);
}

void AdMessageBox::frame() {
  // Shown is tested first, so a hidden box leaves the Escape key alone.
  if (Shown() && engine::Input::useKeyDown(engine::Key::Escape)) Close(false);
}

AdMessageBox* AdMessageBox::Build() {
  engine::GameObject* root = BridgeWidgets::Layer("AdMessageBox", kSortOrder);
  engine::DontDestroyOnLoad(root);
  auto* box = root->addComponent<AdMessageBox>();
  engine::Image* dim = BridgeWidgets::Cover("AdMessageScreen", &root->transform(), Color{0, 0, 0, 0.6f});
  engine::Image* panel = BridgeWidgets::Panel("AdMessagePanel", &dim->transform(), {0.5f, 0.5f}, {380, 240}, {0, 0},
                                              Color::rgb255(30, 46, 88));
  engine::Transform* p = &panel->transform();
  box->message =
      BridgeWidgets::Label("TextAdMessage", p, {0.5f, 1}, {340, 130}, {0, -20}, 28, Color::rgb255(255, 255, 255));
  box->message->richText = false;
  box->buttonOk =
      BridgeWidgets::Button("ButtonAdOk", p, {0.5f, 0}, {150, 60}, {80, 40}, Color::rgb255(58, 178, 92), "", 24);
  // The click finds its method by this name, which must match the entry in methods().
  box->buttonOk->onClick.addMethod(box, "ButtonOkClick");
  box->buttonCancel =
      BridgeWidgets::Button("ButtonAdCancel", p, {0.5f, 0}, {150, 60}, {-80, 40}, Color::rgb255(200, 70, 60), "", 24);
  box->buttonCancel->onClick.addMethod(box, "ButtonCancelClick");
  // Only the cover is switched off. The component sits on the root, which stays active, so frame
  // and Ask keep working while the box is hidden.
  box->screen = &dim->gameObject();
  dim->gameObject().setActive(false);
  return box;
}
