#include "game/flow/PadControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PadNavigator.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/PageMainGame.h"
#include "game/state/Modules.h"

using engine::Input;
using engine::InputEvent;
using engine::PadButton;

namespace {

bool anyDown(std::initializer_list<PadButton> buttons) {
  for (PadButton b : buttons)
    if (Input::getPadButtonDown(b)) return true;
  return false;
}

bool running() { return Modules::statusGame == StatusGame::play && engine::Time::timeScale() != 0; }

// The hero takes the pad's commands from the start sequence through flights
// and bonus roads; on the menu, after a crash (the dialogs) and with time
// stopped, the pad is for the buttons.
bool steering() {
  const StatusGame s = Modules::statusGame;
  return engine::Time::timeScale() != 0 && s != StatusGame::menu && s != StatusGame::over && s != StatusGame::stop;
}

}  // namespace

void PadControls::frame() {
  watchConnections();
  steer();
  // Outside a run the pad walks the buttons of menus and dialogs instead,
  // and B is the back key there.
  const bool menus = !steering();
  engine::PadNavigator::setEnabled(menus);
  if (menus)
    Input::setPadKey(PadButton::B, engine::Key::Escape);
  else
    Input::clearPadKey(PadButton::B);
}

void PadControls::destroyed() {
  engine::PadNavigator::setEnabled(false);
  Input::clearPadKey(PadButton::B);
}

void PadControls::watchConnections() {
  for (const InputEvent& e : Input::frameEvents()) {
    if (e.type == InputEvent::Type::PadConnected) {
      engine::log("gamepad ", e.padId, " ready: ", e.text.empty() ? "unnamed" : e.text);
    } else if (e.type == InputEvent::Type::PadRemoved) {
      engine::log("gamepad ", e.padId, " removed", running() ? ": pausing the run" : "");
      if (running()) MainScreenHooks::pauseGame();
    }
  }
}

void PadControls::steer() {
  PageMainGame* page = PageMainGame::Main();
  if (!page || engine::Time::timeScale() == 0) return;
  if (Modules::statusGame == StatusGame::menu) {
    const bool play = Input::getPadButtonDown(PadButton::Start) ||
                      (Input::getPadButtonDown(PadButton::A) && !engine::PadNavigator::clickedThisFrame());
    if (play && page->containUIMenu && page->containUIMenu->activeInHierarchy()) page->ClickPlayGame(true);
    return;
  }
  if (Input::getPadButtonDown(PadButton::Start)) {
    if (running()) MainScreenHooks::pauseGame();
    return;
  }
  if (!steering()) return;
  if (anyDown({PadButton::DpadLeft, PadButton::StickLeft})) page->SendSwipe("left", true);
  if (anyDown({PadButton::DpadRight, PadButton::StickRight})) page->SendSwipe("right", true);
  if (anyDown({PadButton::DpadUp, PadButton::StickUp, PadButton::A})) page->SendSwipe("up", true);
  if (anyDown({PadButton::DpadDown, PadButton::StickDown, PadButton::B})) page->SendSwipe("down", true);
  if (Input::getPadButtonDown(PadButton::X)) page->SendDoubleTap();
}
