#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Clicks when released over itself after a press on itself, if interactable.
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  void pointerDown(const PointerEvent& event) override;
  void pointerUp(const PointerEvent& event, bool cancelled) override;
  void pointerClick(const PointerEvent& event) override;
};

}  // namespace engine
