/*
 * Turns gamepad presses into a moving button highlight and into clicks. On a press, route()
 * rebuilds the list of reachable buttons from the current draw list, looks for the focused one in
 * it, and then either moves the focus or clicks. The focus, the on/off switch and the click flag
 * sit in one static State, shared by the whole program. Focus moves go through setFocus, which
 * keeps the buttons' highlights in step with it.
 */
#include "engine/ui/PadNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/detail/UiTree.h"

namespace engine {
namespace {

struct State {
  bool enabled = false;
  bool clicked = false;
  Ref<Button> focus;
};

State& state() {
  static State s;
  return s;
}

struct Candidate {
  Button* button;
  glm::vec2 centre;  // screen pixels
};

// Walks up the parents from the graphic, so a label drawn on top of its button counts as the
// button.
bool within(const Graphic& g, const GameObject& root) {
  for (const Transform* t = &g.gameObject().transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// Buttons that a tap on their centre would reach, where they are drawn now.
std::vector<Candidate> candidates() {
  const auto entries = UiTree::collect(Input::screenSize());
  std::vector<Candidate> out;
  for (const UiDrawEntry& e : entries) {
    Button* b = e.graphic->gameObject().getComponent<Button>();
    if (!b || !b->interactable() || !b->isActiveAndEnabled()) continue;
    const glm::vec3 c = e.toScreen * glm::vec3(e.rect.center(), 1);
    const glm::vec2 centre{c.x, c.y};
    const Graphic* top = UiTree::hit(entries, centre);
    if (!top || !within(*top, b->gameObject())) continue;
    // A button object can turn up in several draw entries; the first one that passes the checks
    // supplies the centre.
    bool seen = false;
    for (const Candidate& o : out) seen = seen || o.button == b;
    if (!seen) out.push_back({b, centre});
  }
  return out;
}

// The best next button from `from` in direction `dir`: ahead of it, near
// the line it points along.
Button* step(const std::vector<Candidate>& all, glm::vec2 from, glm::vec2 dir, const Button* current) {
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : all) {
    if (c.button == current) continue;
    const glm::vec2 d = c.centre - from;
    const float along = d.x * dir.x + d.y * dir.y;
    // Skips buttons level with or behind the start: more than one pixel ahead is needed.
    if (along <= 1) continue;
    // dir has length 1, so the cross product is the distance in pixels off the line. Counting it
    // twice favours straight ahead: 100 ahead and 10 off scores 120 and beats 60 ahead and 40 off,
    // which scores 140.
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    const float score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = c.button;
  }
  return best;
}

Button* nearestToCentre(const std::vector<Candidate>& all) {
  const glm::vec2 middle = glm::vec2(Input::screenSize()) * 0.5f;
  Button* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Candidate& c : all) {
    const glm::vec2 d = c.centre - middle;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < bestDistance) bestDistance = distance, best = c.button;
  }
  return best;
}

void setFocus(Button* next) {
  State& s = state();
  if (Button* old = s.focus.get(); old && old != next) old->setHighlighted(false);
  s.focus = next;
  if (next) next->setHighlighted(true);
}

glm::vec2 directionPressed() {
  struct Direction {
    PadButton pad, stick;
    glm::vec2 dir;
  };
  const Direction directions[] = {{PadButton::DpadUp, PadButton::StickUp, {0, 1}},
                                  {PadButton::DpadDown, PadButton::StickDown, {0, -1}},
                                  {PadButton::DpadLeft, PadButton::StickLeft, {-1, 0}},
                                  {PadButton::DpadRight, PadButton::StickRight, {1, 0}}};
  for (const Direction& d : directions)
    if (Input::getPadButtonDown(d.pad) || Input::getPadButtonDown(d.stick)) return d.dir;
  return {0, 0};
}

}  // namespace

void PadNavigator::setEnabled(bool enabled) {
  State& s = state();
  if (s.enabled == enabled) return;
  s.enabled = enabled;
  if (!enabled) setFocus(nullptr);
}

bool PadNavigator::enabled() { return state().enabled; }
bool PadNavigator::clickedThisFrame() { return state().clicked; }
Button* PadNavigator::focused() { return state().focus.get(); }

void PadNavigator::route() {
  State& s = state();
  // Cleared before the early returns, so the flag does not outlive its frame when nothing is
  // pressed or the pad is off.
  s.clicked = false;
  if (!s.enabled || Input::padCount() == 0) return;
  const glm::vec2 dir = directionPressed();
  const bool click = Input::getPadButtonDown(PadButton::A);
  if (dir == glm::vec2(0) && !click) return;
  const auto all = candidates();
  Button* current = s.focus.get();
  const Candidate* here = nullptr;
  for (const Candidate& c : all)
    if (c.button == current) here = &c;
  if (!here) {
    // The highlighted button went away (its dialog closed): start again
    // from the middle of the screen, and let this press only show where.
    setFocus(dir != glm::vec2(0) ? nearestToCentre(all) : nullptr);
    return;
  }
  // A direction wins over A pressed in the same frame, and with no button that way the focus stays
  // put.
  if (dir != glm::vec2(0)) {
    if (Button* next = step(all, here->centre, dir, current)) setFocus(next);
    return;
  }
  PointerEvent tap;
  tap.position = tap.pressPosition = here->centre;
  // Set before the click, so a handler that asks clickedThisFrame() already gets true.
  s.clicked = true;
  current->pointerClick(tap);
}

void PadNavigator::reset() {
  State& s = state();
  // Takes the highlight off first: once the state is replaced, the focused button is no longer
  // known here.
  setFocus(nullptr);
  s = State{};
}

}  // namespace engine
