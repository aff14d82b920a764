/*
 * Adds up real time in frame and, at the end of each beat, UpdateValueCount lowers the number and
 * Show writes it and restarts the beat.
 */
#include "game/flow/UpdateCountTime.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

const engine::MethodTable* UpdateCountTime::methods() const {
  static const auto table =
      engine::MethodTable::of<UpdateCountTime>({{"UpdateValueCount", &UpdateCountTime::UpdateValueCount}});
  return &table;
}

void UpdateCountTime::started() { Show(); }

void UpdateCountTime::Show() {
  if (myText) myText->text = std::to_string(timeBegin);
  beat_ = 0;
}

void UpdateCountTime::frame() {
  beat_ += engine::Time::unscaledDeltaTime();
  // Each number pops in large and settles.
  const float t = std::min(beat_ / 0.25f, 1.f);
  // Falls from 1.6 at the start of a beat through 1.3 at 0.125 s to 1 at 0.25 s, then holds.
  const float scale = 1.6f - 0.6f * t;
  transform().setLocalScale({scale, scale, 1});
  if (beat_ >= secondsPerStep) UpdateValueCount();
}

void UpdateCountTime::UpdateValueCount() {
  // Destruction may be pending while calls still arrive; without this the count would go below 0
  // and finish twice.
  if (gameObject().isPendingDestroy()) return;
  timeBegin -= 1;
  Show();
  if (timeBegin > 0) return;
  engine::Time::setTimeScale(1);
  if (parentMe) parentMe->setActive(false);
  engine::Destroy(&gameObject());
}
