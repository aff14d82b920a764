#pragma once
// Moving between the progression pages and back to the game: every page's
// controller sits on its container's child "MainCamera", and the main game
// controller on the main container's "CamContent" (or "MainCamera").
#include "game/state/Modules.h"

class PageMoves {
 public:
  PageMoves() = delete;

  // Shows `to`, hides `from` and starts the page on `to` (its CallStart).
  static void Open(const ObjectRef& from, const ObjectRef& to);
  // Back to the main screen from `from`; after a game over the game resets
  // (with `play` the next run starts at once), otherwise a play press runs
  // the main screen's tap check.
  static void Play(const ObjectRef& from);
  static void Home(const ObjectRef& from);
  static bool Shown(const ObjectRef& container);
  static void ButtonSound();
};
