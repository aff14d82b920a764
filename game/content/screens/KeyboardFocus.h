#pragma once
// Keyboard play of a dialog or page: Up and Down (or Tab) move a gold ring
// between its controls, Enter or Space presses the one in focus, Left and
// Right move a slider. Only the most recently shown of the open ones
// listens, so the dialog on top takes the keys.
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Selectable;
}

class KeyboardFocus : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Selectable>> controls;  // in focus order
  // When set, the controls are the buttons under it, as they are now (the
  // language list makes its rows when it opens).
  engine::Ref<engine::GameObject> collectFrom;

  static KeyboardFocus& On(engine::GameObject& dialog, std::initializer_list<engine::Selectable*> controls);

  // The control in focus, or none.
  engine::Selectable* Focused() const;
  // Whether this is the one that hears the keys now.
  bool OnTop() const;

 protected:
  void enabled() override;
  void disabled() override;
  void frame() override;

 private:
  void Move(int by);
  void Mark(bool on);
  void Press();

  int focus_ = 0;
  bool marked_ = false;
  engine::Color savedBorder_;
  float savedWidth_ = 0;
  unsigned long order_ = 0;
};
