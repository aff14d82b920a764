/*
 * Moves a focus ring through a dialog's controls and turns key presses into clicks and slider
 * steps. Each instance takes a rising number when enabled and joins a shared list, which OnTop
 * searches for a newer one still showing. Each frame refreshes collected controls, stops unless
 * this instance is on top, leaves a control that can't be used, then handles the keys.
 */
#include "game/content/screens/KeyboardFocus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"

using engine::Input;
using engine::Key;

namespace {
unsigned long& counter() {
  static unsigned long n = 0;
  return n;
}
std::vector<engine::Ref<KeyboardFocus>>& open() {
  static std::vector<engine::Ref<KeyboardFocus>> list;
  return list;
}
bool usable(const engine::Selectable* s) { return s && s->gameObject().activeInHierarchy() && s->interactable(); }
}  // namespace

void KeyboardFocus::enabled() {
  order_ = ++counter();
  focus_ = 0;
  auto& list = open();
  std::erase_if(list, [](const engine::Ref<KeyboardFocus>& f) { return !f; });
  list.emplace_back(this);
  Mark(true);
}

void KeyboardFocus::disabled() {
  Mark(false);
  std::erase_if(open(), [this](const engine::Ref<KeyboardFocus>& f) { return !f || f.get() == this; });
}

bool KeyboardFocus::OnTop() const {
  // Compares show numbers, not list positions: with 3 and 4 both showing, 3 stays silent until 4
  // is disabled or hidden.
  for (const auto& f : open())
    if (f && f.get() != this && f->gameObject().activeInHierarchy() && f->isEnabled() && f->order_ > order_)
      return false;
  return true;
}

engine::Selectable* KeyboardFocus::Focused() const {
  if (focus_ < 0 || focus_ >= static_cast<int>(controls.size())) return nullptr;
  return controls[static_cast<size_t>(focus_)].get();
}

void KeyboardFocus::Mark(bool on) {
  engine::Selectable* s = Focused();
  if (!s) return;
  if (auto* face = s->gameObject().getComponent<RoundedPanel>()) {
    // marked_ keeps a second call from saving the gold ring as the control's own border. There is
    // one saved border, so the ring must come off before focus_ or controls change.
    if (on && !marked_) {
      savedBorder_ = face->border;
      savedWidth_ = face->borderWidth;
      face->border = ScreenKit::Colors::Gold();
      face->borderWidth = 5;
      marked_ = true;
    } else if (!on && marked_) {
      face->border = savedBorder_;
      face->borderWidth = savedWidth_;
      marked_ = false;
    }
  }
}

void KeyboardFocus::Move(int by) {
  const int n = static_cast<int>(controls.size());
  for (int step = 0; step < n; ++step) {
    // The second modulo brings negative steps back into range: with 3 controls, focus 0 and by -1,
    // it gives (-1 + 3) % 3 = 2. The last step lands on the current control again; if none is
    // usable, focus stays put.
    const int next = ((focus_ + by * (step + 1)) % n + n) % n;
    if (usable(controls[static_cast<size_t>(next)].get())) {
      Mark(false);
      focus_ = next;
      Mark(true);
      return;
    }
  }
}

void KeyboardFocus::Press() {
  engine::Selectable* s = Focused();
  if (!usable(s)) return;
  if (auto* button = dynamic_cast<engine::Button*>(s)) button->onClick.invoke();
}

KeyboardFocus& KeyboardFocus::On(engine::GameObject& dialog, std::initializer_list<engine::Selectable*> list) {
  auto* focus = dialog.getComponent<KeyboardFocus>();
  if (!focus) focus = dialog.addComponent<KeyboardFocus>();
  // Adds to the controls already there, skipping nulls, so a second call for the same dialog
  // extends its list.
  for (engine::Selectable* s : list)
    if (s) focus->controls.emplace_back(s);
  return *focus;
}

void KeyboardFocus::frame() {
  if (collectFrom) {
    std::vector<engine::Ref<engine::Selectable>> now;
    for (engine::Button* b : collectFrom->getComponentsInChildren<engine::Button>(false)) now.emplace_back(b);
    if (now.size() != controls.size()) {
      Mark(false);
      controls = std::move(now);
      focus_ = 0;
      Mark(true);
    }
  }
  if (controls.empty() || !OnTop()) return;
  if (!usable(Focused())) Move(1);
  if (Input::getKeyDown(Key::Down)) Move(1);
  if (Input::getKeyDown(Key::Up)) Move(-1);
  // Read after the moves above, so Left and Right act on the control that has focus now, by a
  // twentieth of its range.
  auto* slider = dynamic_cast<engine::Slider*>(Focused());
  if (slider && Input::getKeyDown(Key::Left))
    slider->setValue(slider->value() - (slider->maxValue - slider->minValue) / 20);
  if (slider && Input::getKeyDown(Key::Right))
    slider->setValue(slider->value() + (slider->maxValue - slider->minValue) / 20);
  if (Input::getKeyDown(Key::Enter) || Input::getKeyDown(Key::Space)) Press();
}
