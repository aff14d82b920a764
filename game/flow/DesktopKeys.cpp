/*
 * Checks the keyboard each frame and passes presses on to the main page, as a run start on the
 * menu and as swipes or a double tap elsewhere.
 */
#include "game/flow/DesktopKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/PageMainGame.h"

using engine::Input;
using engine::Key;

namespace {
bool pressed(Key a, Key b) { return Input::getKeyDown(a) || Input::getKeyDown(b); }
}  // namespace

void DesktopKeys::frame() {
  PageMainGame* page = PageMainGame::Main();
  // A time scale of zero means the game is paused, so keys are ignored.
  if (!page || engine::Time::timeScale() == 0) return;
  if (Modules::statusGame == StatusGame::menu) {
    // With a dialog open its own keys take Enter and Space.
    if (pressed(Key::Space, Key::Enter) && page->CheckNoMessageShow() && page->containUIMenu &&
        page->containUIMenu->activeInHierarchy())
      page->ClickPlayGame(true);
    // Leaving here keeps the press that starts a run from also counting as a double tap in the
    // same frame.
    return;
  }
  if (!page->CheckNoMessageShow()) return;
  // These tests are independent: two directions pressed in one frame send two swipes, in this
  // order.
  if (pressed(Key::Left, Key::A)) page->SendSwipe("left", true);
  if (pressed(Key::Right, Key::D)) page->SendSwipe("right", true);
  if (pressed(Key::Up, Key::W)) page->SendSwipe("up", true);
  if (pressed(Key::Down, Key::S)) page->SendSwipe("down", true);
  if (Input::getKeyDown(Key::Space)) page->SendDoubleTap();
}
