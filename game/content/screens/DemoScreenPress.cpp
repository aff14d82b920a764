/*
 * Adds up unscaled time while the button can be pressed, then invokes its click once; enabling the
 * component again rearms it.
 */
#include "game/content/screens/DemoScreenPress.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

void DemoScreenPress::enabled() {
  shown_ = 0;
  pressed_ = false;
}

void DemoScreenPress::frame() {
  if (pressed_ || !button || !button->isActiveAndEnabled() || !button->interactable()) return;
  shown_ += engine::Time::unscaledDeltaTime();
  if (shown_ < after) return;
  pressed_ = true;
  button->onClick.invoke();
}
