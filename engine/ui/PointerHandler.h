#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// What a component does with pointers. A press goes to the nearest component
// that accepts presses on the widget hit or its ancestors; a drag to the
// nearest that accepts drags. Once a pointer moves past the drag threshold, a
// drag handler other than the press handler takes over and the press is
// cancelled (a scroll list wins over the button a drag started on).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool acceptsPress() const { return false; }
  virtual bool acceptsDrag() const { return false; }
  // A drag that begins with the press, with no threshold (a slider's knob).
  virtual bool dragsOnPress() const { return false; }

  virtual void pointerDown(const PointerEvent&) {}
  // Every frame after the press frame while the pointer stays down.
  virtual void pointerHeld(const PointerEvent&) {}
  // `cancelled`: a drag took the pointer over or the window lost focus.
  virtual void pointerUp(const PointerEvent&, bool /*cancelled*/) {}
  // Released over the widget it was pressed on.
  virtual void pointerClick(const PointerEvent&) {}

  // On the drag handler at the press, before any drag: a list gliding on
  // stops under the finger that may be about to drag it.
  virtual void dragMayStart(const PointerEvent&) {}
  virtual void beginDrag(const PointerEvent&) {}
  virtual void drag(const PointerEvent&) {}
  virtual void endDrag(const PointerEvent&) {}
};

}  // namespace engine
