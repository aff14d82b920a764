#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

// A control the player presses: it can be switched off (non-interactable)
// and shades its graphic while pressed or switched off. A non-interactable
// control still takes the pointer, so nothing under it reacts either.
class Selectable : public Component, public PointerHandler {
 public:
  Ref<Graphic> targetGraphic;  // empty: the graphic on this object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Color highlightedColor{1, 0.92f, 0.55f, 1};  // chosen with a gamepad

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  bool isPressed() const { return pressed_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }

  bool acceptsPress() const override { return true; }
  void pointerDown(const PointerEvent& event) override;
  void pointerUp(const PointerEvent& event, bool cancelled) override;

 protected:
  void enabled() override;
  void disabled() override;
  Graphic* graphic() const;
  void applyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool highlighted_ = false;
};

}  // namespace engine
