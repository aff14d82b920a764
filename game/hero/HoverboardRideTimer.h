#pragma once
// Times a hoverboard ride on the hero it sits on. The in-run power-up panel
// that would show the ride draining is not part of the game yet, so this
// small component keeps its clock instead: a duration drawn in whole seconds
// from the upgrade level, counted in physics steps while the run is in play
// and the hero is not in a flight, and the board taken off when it runs out.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class HeroController;

class HoverboardRideTimer : public engine::Component {
 public:
  int totalTime = 0;    // physics steps the ride lasts
  int runTimeCool = 0;  // physics steps counted so far
  bool running = false;  // a ride is being timed

  // Draws a new duration from range (seconds, both ends included) and starts
  // the count again.
  void ResetTime(FloatPair range);
  // The ride ends now: the board comes off and the clock stops.
  void RemovePanel();

  // Starts (or restarts) the clock of a ride on that hero.
  static HoverboardRideTimer& Start(HeroController& hero);
  // Ends the ride of that hero at once, when one is timed.
  static void Finish(HeroController& hero);
  // Stops the clock without touching the board (it has come off already).
  static void Stop(HeroController& hero);

 protected:
  void step() override;
};
