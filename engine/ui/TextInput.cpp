/*
 * Holds the text of a one-line field and a single focus reference shared by all fields. Clicks set
 * the focus; insertText and deleteBackward then edit the string through change, which reports only
 * real changes, while setText replaces it silently. Each path ends in refresh, which pushes the
 * state to the label, placeholder and caret. While focused, frame either ends the edit or moves
 * the caret.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace engine {

namespace {

Ref<TextInput>& focusedField() {
  static Ref<TextInput> field;
  return field;
}

}  // namespace

TextInput* TextInput::focused() { return focusedField().get(); }
bool TextInput::isFocused() const { return focused() == this; }

void TextInput::focus() {
  if (!interactable() || isFocused()) return;
  if (TextInput* other = focused()) other->endEdit();
  focusedField() = this;
  refresh();
}

void TextInput::endEdit() {
  if (!isFocused()) return;
  // Focus is dropped before the listeners run, so one that calls endEdit again returns at once,
  // and one that focuses another field is not undone here.
  focusedField().reset();
  refresh();
  onEndEdit.invoke(text_);
}

void TextInput::setText(std::string text) {
  text_ = std::move(text);
  refresh();
}

void TextInput::change(std::string text) {
  // Typing that leaves the string as it was, such as a letter beyond the limit, raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  refresh();
  onValueChanged.invoke(text_);
}

void TextInput::insertText(std::string_view utf8) {
  if (!isFocused()) return;
  // Decoded to code points so that the limit never cuts a character's bytes apart: with a limit of
  // 3, "ab" plus "cde" becomes "abc".
  std::u32string next = Utf8::decode(text_) + Utf8::decode(utf8);
  std::erase_if(next, [](char32_t c) { return c == U'\n' || c == U'\r'; });  // one line only
  if (characterLimit > 0 && next.size() > static_cast<size_t>(characterLimit))
    next.resize(static_cast<size_t>(characterLimit));
  change(Utf8::encode(next));
}

void TextInput::deleteBackward() {
  if (!isFocused() || text_.empty()) return;
  std::u32string chars = Utf8::decode(text_);
  chars.pop_back();
  change(Utf8::encode(chars));
}

void TextInput::pointerClick(const PointerEvent&) { focus(); }

void TextInput::disabled() {
  Selectable::disabled();
  if (isFocused()) endEdit();
}

bool TextInput::pressIsElsewhere() const {
  if (!Input::getMouseButtonDown(0)) return false;
  const Graphic* hit = Ui::raycast(Input::mousePosition());
  // A hit on the field's own object or on its descendants keeps the edit going.
  return !hit || !(hit->transform().isChildOf(&transform()) || &hit->transform() == &transform());
}

void TextInput::frame() {
  if (!isFocused()) return;
  if (Input::getKeyDown(Key::Enter) || pressIsElsewhere()) {
    endEdit();
    return;
  }
  placeCaret();
}

void TextInput::refresh() {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
  if (RectTransform* mark = caret.get()) mark->gameObject().setActive(isFocused());
}

void TextInput::placeCaret() {
  RectTransform* mark = caret.get();
  Text* shown = textComponent.get();
  if (!mark || !shown) return;
  // Half a second on, half off, on real time so it blinks on a paused game too.
  const bool on = std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
  if (Graphic* g = mark->gameObject().getComponent<Graphic>()) g->setEnabled(on);
  const LaidOutText& laid = shown->laidOut();
  auto* textRect = shown->gameObject().getComponent<RectTransform>();
  // Without a layout there is nothing to measure, so the caret stays where it was.
  if (laid.lines.empty() || !textRect || shown->pixelScale() <= 0) return;
  const LaidOutLine& last = laid.lines.back();
  // The layout is in pixels and the caret in reference units: left 10 and width 90 at scale 2 put
  // it 50 units from the rectangle's left edge.
  const float x = textRect->rect().min.x + (last.left + last.width) / shown->pixelScale();
  mark->setAnchoredPosition({x, mark->anchoredPosition().y});
}

}  // namespace engine
