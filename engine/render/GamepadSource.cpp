/*
 * Feeds SDL game controller events into Input. Connecting opens a controller and stores it under
 * its instance id; button and stick events are passed on only for ids stored there, and removal
 * closes the controller and tells Input. Events come either one at a time through handle() or from
 * the queue through pumpEvents().
 */
#include "engine/render/GamepadSource.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/RenderLog.h"

namespace engine {
namespace {

std::optional<PadButton> buttonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// The raw range is lopsided, -32768 to 32767, so each side has its own divisor and both ends reach
// exactly -1 and 1.
float axisValue(Sint16 raw) { return raw < 0 ? raw / 32768.f : raw / 32767.f; }

}  // namespace

struct GamepadSource::Pad {
  SDL_GameController* controller = nullptr;
  // SDL reports one axis per event; the last value of the other is kept here so that Input gets
  // the whole stick.
  glm::vec2 stick{0};
  ~Pad() {
    if (controller) SDL_GameControllerClose(controller);
  }
};

GamepadSource::GamepadSource() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    detail::renderLog(std::string("gamepads: none (") + SDL_GetError() + ")");
    return;
  }
  started_ = true;
}

GamepadSource::~GamepadSource() {
  // Controllers must be closed while the subsystem still runs. Input is sent no removals here.
  pads_.clear();
  // SDL counts starts of a subsystem, so only a successful start may be paired with a quit.
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadSource::connect(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    detail::renderLog(std::string("gamepad: cannot open (") + SDL_GetError() + ")");
    return;
  }
  // The device index only serves to open the controller; later events carry this instance id.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id)) {  // announced twice (present at start and added): keep the first
    // Opening a controller again only raised SDL's reference count, so this close leaves the
    // stored one open.
    SDL_GameControllerClose(controller);
    return;
  }
  auto pad = std::make_unique<Pad>();
  pad->controller = controller;
  pads_[id] = std::move(pad);
  const char* name = SDL_GameControllerName(controller);
  detail::renderLog(std::string("gamepad connected: ") + (name ? name : "unnamed"));
  Input::pushPadConnected(id, name ? name : "");
}

void GamepadSource::remove(int id) {
  if (!pads_.erase(id)) return;
  detail::renderLog("gamepad removed");
  Input::pushPadRemoved(id);
}

// Returns true for each event type it handles, even when the pad is unknown or the button has no
// PadButton, so the caller need not look further.
bool GamepadSource::handle(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  switch (e.type) {
    // For this event which is a device index; in the other controller events it is the instance
    // id.
    case SDL_CONTROLLERDEVICEADDED: connect(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: remove(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = buttonOf(e.cbutton.button); b && pads_.count(e.cbutton.which))
        Input::pushPadButton(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      auto pad = pads_.find(e.caxis.which);
      if (pad == pads_.end()) return true;
      glm::vec2& stick = pad->second->stick;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick.x = axisValue(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick.y = -axisValue(e.caxis.value);  // SDL counts down as positive
      else
        return true;
      Input::pushPadStick(e.caxis.which, stick);
      return true;
    }
    default: return false;
  }
}

// Empties the whole SDL queue and drops what handle() does not take, so no other reader of the
// queue will see those events.
void GamepadSource::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(&e);
}

}  // namespace engine
