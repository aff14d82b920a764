/*
 * Collects input events as they arrive and turns them into state that game code can poll. The push
 * functions only append to queue; once per frame beginFrame moves the queue into frame, clears
 * what lasts a single frame and replays the events in order. Queries read the result, so answers
 * change in beginFrame rather than when an event is pushed. The first push registers beginFrame
 * with the loop and reset with the world.
 */
#include "engine/input/Input.h"

#include <glm/vec2.hpp>
#include <map>
#include <set>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/PadState.h"

namespace engine {
namespace {
// held, keys and position carry over between frames, while down, up, keysDown, keysUp and keysUsed
// describe the current frame alone.
struct State {
  std::vector<InputEvent> queue, frame;
  glm::vec2 position{0};
  bool held = false, down = false, up = false;
  std::set<Key> keys, keysDown, keysUp;
  std::set<Key> keysUsed;  // presses of this frame already answered
  PadState pads;
  // By default the pad's Back button also acts as the Escape key.
  std::map<PadButton, Key> padKeys{{PadButton::Back, Key::Escape}};
  bool quit = false;
  bool installed = false;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Input::install() {
  auto& s = state();
  if (s.installed) return;
  s.installed = true;
  Loop::addSystem(Stage::Events, "input", &Input::beginFrame, -100);
  World::addResetHook("input", &Input::reset);
}

// Installs on first use, so a caller can push without any setup.
void Input::push(const InputEvent& e) {
  install();
  state().queue.push_back(e);
}

namespace {
InputEvent pointerEvent(InputEvent::Type type, float x, float y, int id) {
  InputEvent e;
  e.type = type;
  e.position = {x, y};
  e.pointerId = id;
  return e;
}
}  // namespace

void Input::pushPointerDown(float x, float y, int id) { push(pointerEvent(InputEvent::Type::PointerDown, x, y, id)); }
void Input::pushPointerMove(float x, float y, int id) { push(pointerEvent(InputEvent::Type::PointerMove, x, y, id)); }
void Input::pushPointerUp(float x, float y, int id) { push(pointerEvent(InputEvent::Type::PointerUp, x, y, id)); }
void Input::pushKey(Key key, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = key;
  push(e);
}
void Input::pushText(std::string utf8) {
  if (utf8.empty()) return;
  InputEvent e;
  e.type = InputEvent::Type::TextInput;
  e.text = std::move(utf8);
  push(e);
}
void Input::pushWindowResized(int w, int h) {
  InputEvent e;
  e.type = InputEvent::Type::WindowResized;
  e.width = w;
  e.height = h;
  push(e);
}
void Input::pushWindowClosed() {
  InputEvent e;
  e.type = InputEvent::Type::WindowClosed;
  push(e);
}

void Input::pushPadButton(int padId, PadButton button, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
  e.padId = padId;
  e.padButton = button;
  push(e);
}
void Input::pushPadStick(int padId, glm::vec2 stick) {
  InputEvent e;
  e.type = InputEvent::Type::PadStick;
  e.padId = padId;
  e.stick = stick;
  push(e);
}
void Input::pushPadConnected(int padId, std::string name) {
  InputEvent e;
  e.type = InputEvent::Type::PadConnected;
  e.padId = padId;
  e.text = std::move(name);
  push(e);
}
void Input::pushPadRemoved(int padId) {
  InputEvent e;
  e.type = InputEvent::Type::PadRemoved;
  e.padId = padId;
  push(e);
}

namespace {
// Records changes only: a repeated KeyDown for a held key adds no new press, and a release of a
// key that is not down is ignored. A tap within one frame shows in both keysDown and keysUp though
// the key ends up not held.
void pressKey(State& s, Key key, bool down) {
  if (down) {
    if (!s.keys.count(key)) s.keysDown.insert(key);
    s.keys.insert(key);
  } else if (s.keys.erase(key)) {
    s.keysUp.insert(key);
  }
}
}  // namespace

void Input::setPadKey(PadButton button, Key key) {
  // The old alias goes first, so a key held through it is let go before the button gets a new one.
  clearPadKey(button);
  state().padKeys[button] = key;
}

void Input::clearPadKey(PadButton button) {
  auto& s = state();
  auto alias = s.padKeys.find(button);
  if (alias == s.padKeys.end()) return;
  // A key held through the pad must not stay down once the pad no longer presses it.
  if (s.pads.held(button)) s.keys.erase(alias->second);
  s.padKeys.erase(alias);
}

void Input::beginFrame() {
  auto& s = state();
  s.frame = std::move(s.queue);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  s.queue.clear();
  s.down = s.up = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.keysUsed.clear();
  s.pads.beginFrame();
  for (const auto& e : s.frame) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        // Only pointer 0 drives the mouse state; other pointers can be read from frameEvents().
        if (e.pointerId != 0) break;
        s.position = e.position;
        if (!s.held) s.down = true;
        s.held = true;
        break;
      case InputEvent::Type::PointerMove:
        if (e.pointerId == 0) s.position = e.position;
        break;
      case InputEvent::Type::PointerUp:
        if (e.pointerId != 0) break;
        s.position = e.position;
        if (s.held) s.up = true;
        s.held = false;
        break;
      case InputEvent::Type::KeyDown:
      case InputEvent::Type::KeyUp: pressKey(s, e.key, e.type == InputEvent::Type::KeyDown); break;
      case InputEvent::Type::WindowResized: Screen::setSize({e.width, e.height}); break;
      // Stays set until reset, unlike the state of a single frame.
      case InputEvent::Type::WindowClosed: s.quit = true; break;
      case InputEvent::Type::FocusLost:
        // A release the window never saw must not leave the pointer stuck down.
        if (s.held) s.up = true;
        s.held = false;
        // Keys are dropped without entries in keysUp, whereas the pointer does report a release.
        s.keys.clear();
        s.pads.releaseAll();
        break;
      case InputEvent::Type::PadButtonDown:
      case InputEvent::Type::PadButtonUp:
        // The button is recorded as a pad button and, if it has an alias, as a key press too, so
        // both kinds of query see it.
        s.pads.apply(e);
        if (auto alias = s.padKeys.find(e.padButton); alias != s.padKeys.end())
          pressKey(s, alias->second, e.type == InputEvent::Type::PadButtonDown);
        break;
      case InputEvent::Type::PadRemoved:
        // Releases the keys this pad was holding. It runs before apply handles the removal,
        // because heldBy needs to know what the pad still held.
        for (const auto& [button, key] : s.padKeys)
          if (s.pads.heldBy(e.padId, button)) pressKey(s, key, false);
        s.pads.apply(e);
        break;
      case InputEvent::Type::PadStick:
      case InputEvent::Type::PadConnected: s.pads.apply(e); break;
      case InputEvent::Type::TextInput:  // read from frameEvents() by the interface
      case InputEvent::Type::FocusGained: break;
    }
  }
}

glm::vec2 Input::mousePosition() { return state().position; }
// Only button 0 exists here; other numbers give false.
bool Input::getMouseButton(int b) { return b == 0 && state().held; }
bool Input::getMouseButtonDown(int b) { return b == 0 && state().down; }
bool Input::getMouseButtonUp(int b) { return b == 0 && state().up; }
bool Input::getKey(Key k) { return state().keys.count(k) != 0; }
bool Input::getKeyDown(Key k) { return state().keysDown.count(k) != 0; }
// Lets one listener claim a press: the first call in a frame returns true and later ones false, so
// a single Escape does not close two dialogs. getKeyDown still reports the press to everyone.
bool Input::useKeyDown(Key k) {
  auto& s = state();
  if (!s.keysDown.count(k) || s.keysUsed.count(k)) return false;
  s.keysUsed.insert(k);
  return true;
}
// Looks at an unclaimed press without claiming it.
bool Input::keyDownUnused(Key k) { return state().keysDown.count(k) != 0 && state().keysUsed.count(k) == 0; }
bool Input::getKeyUp(Key k) { return state().keysUp.count(k) != 0; }
bool Input::getPadButton(PadButton b) { return state().pads.held(b); }
bool Input::getPadButtonDown(PadButton b) { return state().pads.pressed(b); }
int Input::padCount() { return state().pads.count(); }
// The reference stays valid, but its content is replaced by the next beginFrame.
const std::vector<InputEvent>& Input::frameEvents() { return state().frame; }
bool Input::quitRequested() { return state().quit; }
glm::ivec2 Input::screenSize() { return Screen::size(); }
void Input::setScreenSize(int w, int h) { Screen::setSize({w, h}); }

void Input::reset() {
  auto& s = state();
  // Carried over because the loop registration outlives the reset; without it the next push would
  // register beginFrame again. Everything else returns to its defaults, including the pad aliases.
  bool installed = s.installed;
  s = State{};
  s.installed = installed;
}

}  // namespace engine
