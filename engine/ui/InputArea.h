#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An invisible widget covering its whole canvas that hands the game a
// gesture: press, then hold once every frame after the press frame, then
// release. Widgets above it (buttons, dialogs) keep their presses; only what
// reaches the background reaches the game. One pointer at a time: a second
// finger is ignored until the first lifts. Subclass and override the
// virtuals, or listen to the events (by function, or by method name so a
// copied scene calls its own controller).
class InputArea : public Graphic, public PointerHandler {
 public:
  UiEvent<> onPress;
  UiEvent<> onHold;
  UiEvent<> onRelease;

  InputArea() { color = {1, 1, 1, 0}; }

  bool isPressed() const { return pointer_ >= 0; }

  bool acceptsPress() const override { return true; }
  void pointerDown(const PointerEvent& event) override;
  void pointerHeld(const PointerEvent& event) override;
  void pointerUp(const PointerEvent& event, bool cancelled) override;

  void buildMesh(UiMesh&, const UiRect&, float) override {}

 protected:
  void created() override;
  void disabled() override { pointer_ = -1; }

  virtual void pressed(const PointerEvent&) { onPress.invoke(); }
  virtual void held(const PointerEvent&) { onHold.invoke(); }
  virtual void released(const PointerEvent&) { onRelease.invoke(); }

 private:
  int pointer_ = -1;
};

}  // namespace engine
