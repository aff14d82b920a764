/*
 * Folds pad events into one set of held buttons per pad, plus a single set, shared by the pads, of
 * what went down since the last beginFrame. Stick motion is translated into direction buttons, and
 * both kinds of change meet in setButton, so a direction is queried like a button. beginFrame has
 * to run before a frame's events are applied, or it would wipe their presses.
 */
#include "engine/input/PadState.h"

#include <cmath>

namespace engine {

// Held buttons carry over. A button pressed and let go within one frame still reads as pressed,
// though no longer as held.
void PadState::beginFrame() { down_.clear(); }

void PadState::releaseAll() {
  for (auto& [id, buttons] : pads_) buttons.clear();
}

void PadState::apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PadConnected: pads_[e.padId]; break;
    case InputEvent::Type::PadRemoved: pads_.erase(e.padId); break;
    case InputEvent::Type::PadButtonDown:
    case InputEvent::Type::PadButtonUp:
      setButton(e.padId, e.padButton, e.type == InputEvent::Type::PadButtonDown);
      break;
    case InputEvent::Type::PadStick: applyStick(e.padId, e.stick); break;
    default: break;
  }
}

void PadState::setButton(int pad, PadButton b, bool on) {
  // A pad that speaks before its connection was seen is connected all the same.
  std::set<PadButton>& buttons = pads_[pad];
  if (on) {
    // A repeated down event inserts nothing, so it does not count as a new press.
    if (buttons.insert(b).second) down_.insert(b);
  } else {
    buttons.erase(b);
  }
}

void PadState::applyStick(int pad, glm::vec2 stick) {
  struct Direction {
    PadButton button;
    float along;
  };
  const Direction directions[] = {{PadButton::StickRight, stick.x},
                                  {PadButton::StickLeft, -stick.x},
                                  {PadButton::StickUp, stick.y},
                                  {PadButton::StickDown, -stick.y}};
  // Only the stronger axis presses, so a diagonal push is one clear command.
  const bool horizontal = std::fabs(stick.x) >= std::fabs(stick.y);
  const std::set<PadButton>& buttons = pads_[pad];
  for (const Direction& d : directions) {
    const bool onAxis = (d.button == PadButton::StickRight || d.button == PadButton::StickLeft) == horizontal;
    const bool isHeld = buttons.count(d.button) != 0;
    // With x at 0.6 StickRight presses, at 0.4 it stays held, at 0.2 it lets go. Release ignores
    // which axis is stronger, so a held direction survives a stronger push on the other axis.
    if (!isHeld && onAxis && d.along >= kPress)
      setButton(pad, d.button, true);
    else if (isHeld && d.along < kRelease)
      setButton(pad, d.button, false);
  }
}

bool PadState::heldBy(int pad, PadButton b) const {
  auto it = pads_.find(pad);
  return it != pads_.end() && it->second.count(b) != 0;
}

bool PadState::held(PadButton b) const {
  for (const auto& [id, buttons] : pads_)
    if (buttons.count(b)) return true;
  return false;
}

}  // namespace engine
