#pragma once
// The demo player: looks down each lane for what comes and swipes the way a
// player would (through pointer events, so the game cannot tell). It plays
// well enough to show the game, not to win forever.
#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

class AutoPlayer : public engine::Component {
 public:
  float lookAhead = 22;      // how far ahead a barrier matters, world units
  float actionPause = 0.3f;  // seconds between two swipes
  int swipesMade = 0;
  int crashes = 0;

  int executionOrder() const override { return -50; }  // before the game reads input

 protected:
  void frame() override;

 private:
  enum class Swipe { none, left, right, up, down, doubleTap };
  struct LaneView {
    bool low = false, high = false;  // blocked at the feet / at the head
    bool clear() const { return !low && !high; }
  };
  LaneView look(float laneX, float groundY, float z) const;
  Swipe choose() const;
  Swipe tutorialStep() const;
  void queue(Swipe s);

  int stage_ = 0;  // 0 idle; 1 pressed, move next; 2 moved, release next
  Swipe pending_ = Swipe::none;
  float lastAction_ = -10;
  StatusGame lastStatus_ = StatusGame::menu;
};
