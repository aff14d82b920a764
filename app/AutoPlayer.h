#pragma once
// The demo player: reads what comes on the track and swipes the way a player
// would (through pointer events, so the game cannot tell). It plays well
// enough to show the game, not to win forever.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

class AutoPlayer : public engine::Component {
 public:
  float actionPause = 0.1f;  // seconds between two swipes
  int swipesMade = 0;
  int crashes = 0;

  int executionOrder() const override { return -50; }  // before the game reads input

 protected:
  void frame() override;

 private:
  enum class Swipe { none, left, right, up, down, doubleTap, headStart };
  Swipe choose() const;
  Swipe tutorialStep() const;
  void queue(Swipe s);
  // The head-start button's middle on the screen, when it shows.
  static bool headStartButton(glm::vec2& at);

  int stage_ = 0;  // 0 idle; 1 pressed, move next; 2 moved, release next
  Swipe pending_ = Swipe::none;
  float lastAction_ = -10;
  StatusGame lastStatus_ = StatusGame::menu;
};
