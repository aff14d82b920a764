#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class RectTransform;
class Text;

// A one-line field the player types into (a nickname). A click focuses it;
// typed text arrives through insertText from the platform's text input, and
// Enter (or a press elsewhere) ends the edit. The placeholder shows while the
// field is empty; the caret, if given, blinks after the last character.
class TextInput : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Ref<RectTransform> caret;  // a child of the text object, anchored at its pivot
  int characterLimit = 0;    // characters, 0 for no limit
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string text);

  bool isFocused() const;
  void focus();
  void endEdit();
  // The field being typed into, if any.
  static TextInput* focused();

  void insertText(std::string_view utf8);
  void deleteBackward();

  void pointerClick(const PointerEvent& event) override;

 protected:
  void started() override { refresh(); }
  void frame() override;
  void disabled() override;

 private:
  void change(std::string text);
  void refresh();
  void placeCaret();
  bool pressIsElsewhere() const;

  std::string text_;
};

}  // namespace engine
