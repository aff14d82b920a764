/*
 * Takes a snapshot of the obstacles on the shown track and picks the hero's next move from it. The
 * constructor copies speed, hero height and depth, and Gather turns each active, started barrier
 * into boxes with a lane, a depth span and a speed. Decide and Toward then compare arrival times
 * per lane. Obstacle positions are not refreshed, so a reading goes stale as the track moves,
 * while the hero's x and action flags are read live.
 */
#include "game/content/track/TrackReading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {
// Stands for a lane that is not shut at all: infinity compares greater than any time limit, so
// such a lane wins without a special case.
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kLaneWidth = 5;
}  // namespace

TrackReading::TrackReading(const HeroController& hero, const TerrainController& track) : hero_(hero) {
  trackSpeed_ = track.numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
  heroZ_ = hero.transform().position().z;
  heroY_ = hero.transform().position().y;
  Gather(track);
}

void TrackReading::Gather(const TerrainController& track) {
  for (const ObjectRef& segment : track.listShowTerrain) {
    auto* info = segment ? segment->getComponent<TerrainInformation>() : nullptr;
    if (!info) continue;
    for (const auto* list : {&info->listDisplays, &info->listInsteads})
      for (const ObjectRef& d : *list) {
        if (!d || !d->activeInHierarchy()) continue;
        auto* barrier = d->getComponent<BarrierController>();
        if (!barrier || !barrier->startNow) continue;
        for (BarrierInformation* b : d->getComponentsInChildren<BarrierInformation>()) {
          const engine::Transform& t = b->transform();
          const glm::vec3 p = t.position(), s = t.lossyScale();
          Obstacle o;
          o.lane = static_cast<int>(std::lround(p.x / kLaneWidth));
          // Depth comes from the barrier object and not from the part, so its parts share one
          // span: length 10 at z 40 covers 35 to 45.
          const float z = d->transform().position().z;
          o.nearZ = z - barrier->lengthBarrier / 2;
          o.farZ = z + barrier->lengthBarrier / 2;
          o.bottom = p.y - s.y / 2;
          o.top = p.y + s.y / 2;
          // Positive means coming towards the hero, as TimeTo adds it to the track speed. A
          // speedMove of -0.1 at speedGame 1 gives 5.
          o.ownSpeed = -barrier->speedMove * Modules::speedGame * 50;
          o.ramp = b->typeBarrier == TypeBarrier::neverFall;
          o.slow = b->typeBarrier == TypeBarrier::slowSpeed;
          all_.push_back(o);
        }
      }
  }
}

// Tells whether neither a jump nor a roll gets past. A standing box from 0 to 3 is hard; one from
// 1.4 to 3 can be rolled under, and one from 0 to 1.5 jumped. An oncoming one is hard at any
// height, unless it is a ramp.
bool TrackReading::Hard(const Obstacle& o) const {
  if (o.slow) return true;  // it would stop him short
  if (o.ramp) return false;
  if (o.ownSpeed > 0) return true;
  const bool low = o.top <= 1.6f, high = o.bottom >= 1.3f;
  return !low && !high;
}

const TrackReading::Obstacle* TrackReading::Next(int lane) const {
  const Obstacle* best = nullptr;
  for (const Obstacle& o : all_)
    if (o.lane == lane && o.farZ > heroZ_ - 0.5f && (!best || o.nearZ < best->nearZ)) best = &o;
  return best;
}

// With the near side 30.5 ahead, track speed 15 and own speed 5, this is 30 / 20 = 1.5 seconds.
// The floor of 1 on the speed prevents division by zero or a negative time when the obstacle moves
// away.
float TrackReading::TimeTo(const Obstacle& o) const {
  return std::max(0.f, o.nearZ - heroZ_ - 0.5f) / std::max(1.f, trackSpeed_ + o.ownSpeed);
}

// Seconds until the lane is shut for a runner who only jumps and rolls.
float TrackReading::HardTime(int lane) const {
  float t = kNever;
  for (const Obstacle& o : all_) {
    if (o.lane != lane || o.farZ <= heroZ_ - 0.5f) continue;
    // Running on a roof: the roof under him is no obstacle.
    if (!Hard(o) || (heroY_ > o.top - 0.6f && o.nearZ < heroZ_)) continue;
    t = std::min(t, TimeTo(o));
  }
  return t;
}

bool TrackReading::OpenBeside(int lane) const {
  if (lane < -1 || lane > 1) return false;
  for (const Obstacle& o : all_) {
    if (o.lane != lane || o.ramp) continue;
    // Oncoming obstacles need more room: at own speed 10 the reach is 5.5 instead of 2.5, before
    // the track's own share is added.
    const float reach = 2.5f + o.ownSpeed * 0.3f;
    if (o.nearZ < heroZ_ + reach + trackSpeed_ * 0.2f && o.farZ > heroZ_ - 1.5f && o.top > heroY_ + 0.3f) return false;
  }
  return true;
}

// Moves one lane at a time: from lane -1 to target 1 the first answer is a step to lane 0, and
// only if that lane stays clear long enough.
TrackReading::Move TrackReading::Toward(int target) const {
  constexpr float kClearFor = 1.6f;
  const float x = hero_.transform().position().x;
  const int lane = static_cast<int>(std::lround(x / kLaneWidth));
  if (target == lane || !hero_.doneMoveLeftRight || !hero_.doneBackHero || !hero_.doneJumpHero) return Move::none;
  const int next = lane + (target < lane ? -1 : 1);
  if (!OpenBeside(next) || HardTime(next) < kClearFor) return Move::none;
  return next < lane ? Move::left : Move::right;
}

TrackReading::Move TrackReading::Decide() const {
  const float x = hero_.transform().position().x;
  const int lane = static_cast<int>(std::lround(x / kLaneWidth));
  if (std::abs(x - lane * kLaneWidth) > 0.4f || !hero_.doneMoveLeftRight || !hero_.doneBackHero) return Move::none;
  // Stopped short by a slowing obstacle: only a lane change gets him going.
  const float hereHard = Modules::speedAddMoreUse < 1 ? 0 : HardTime(lane);
  if (hereHard < 1.1f) {
    int best = lane;
    float bestTime = hereHard;
    // Left is tried first, and right has to beat it by more than 0.15 seconds. With 0.8 here, 2.0
    // left and 2.1 right, he goes left; two lanes that are never shut also give left.
    for (int side : {-1, 1}) {
      const int n = lane + side;
      if (!OpenBeside(n)) continue;
      if (const float t = HardTime(n); t > bestTime + 0.15f) best = n, bestTime = t;
    }
    if (best != lane) return best < lane ? Move::left : Move::right;
  }
  const Obstacle* next = Next(lane);
  if (!next || next->ramp || next->slow) return Move::none;
  if (heroY_ > next->top - 0.6f && next->nearZ < heroZ_) return Move::none;  // on top of it
  const float t = TimeTo(*next);
  // Same height limits as in Hard. The time limits below hold the move back until the obstacle is
  // close; before that the answer is none.
  const bool low = next->top <= 1.6f, high = next->bottom >= 1.3f;
  if (low && t < 0.16f && hero_.doneJumpHero) return Move::up;
  if (high && t < 0.14f && !hero_.isDown) return Move::down;
  // Onto the roof of a standing wagon.
  if (!low && !high && next->ownSpeed <= 0 && next->top <= 4.5f && t < 0.3f && hero_.doneJumpHero) return Move::up;
  return Move::none;
}
