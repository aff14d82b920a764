/*
 * Counts the physics steps of a hoverboard ride and takes the board off at the end. Start finds or
 * adds the component on the hero, draws a duration and sets running; step then counts up to
 * totalTime and calls RemovePanel, as Finish does to end a ride early. Stop only clears running.
 */
#include "game/hero/HoverboardRideTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/hero/HeroController.h"
#include "game/track/RoundHalfEven.h"

void HoverboardRideTimer::ResetTime(FloatPair range) {
  const int seconds = RoundHalfEven(engine::Random::range(range[0], range[1]));
  totalTime = Modules::SecondsToTimePerFrame(seconds);
  runTimeCool = 0;
}

void HoverboardRideTimer::RemovePanel() {
  if (!running) return;
  // Stopped first: taking the board off stops the clock too.
  running = false;
  if (auto* hero = gameObject().getComponent<HeroController>()) hero->RemoveSkisItem(true);
}

HoverboardRideTimer& HoverboardRideTimer::Start(HeroController& hero) {
  auto* timer = hero.gameObject().getComponent<HoverboardRideTimer>();
  // One timer per hero: a second ride reuses it and counts again from 0.
  if (!timer) timer = hero.gameObject().addComponent<HoverboardRideTimer>();
  timer->ResetTime(Modules::GetTimeItemUse(TypeItems::hoverboard));
  timer->running = true;
  return *timer;
}

void HoverboardRideTimer::Finish(HeroController& hero) {
  if (auto* timer = hero.gameObject().getComponent<HoverboardRideTimer>()) timer->RemovePanel();
}

void HoverboardRideTimer::Stop(HeroController& hero) {
  if (auto* timer = hero.gameObject().getComponent<HoverboardRideTimer>()) timer->running = false;
}

void HoverboardRideTimer::step() {
  if (!running) return;
  // The run has ended: nothing to take off, a revive clears the board itself.
  if (Modules::statusGame == StatusGame::over) {
    running = false;
    return;
  }
  const bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable;
  if (Modules::statusGame == StatusGame::play && !flying && runTimeCool < totalTime) ++runTimeCool;
  // With totalTime = 100 the 100th counted step ends the ride in that same step.
  if (runTimeCool >= totalTime) RemovePanel();
}
