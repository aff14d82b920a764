#include "TrackBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {
constexpr float kNever = std::numeric_limits<float>::infinity();
}

std::vector<TrackBot::Obstacle> TrackBot::Gather(const TerrainController& track) const {
  std::vector<Obstacle> out;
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
          o.lane = static_cast<int>(std::lround(p.x / 5));
          const float z = d->transform().position().z;
          o.nearZ = z - barrier->lengthBarrier / 2;
          o.farZ = z + barrier->lengthBarrier / 2;
          o.bottom = p.y - s.y / 2;
          o.top = p.y + s.y / 2;
          o.ownSpeed = -barrier->speedMove * Modules::speedGame * 50;
          o.ramp = b->typeBarrier == TypeBarrier::neverFall;
          o.slow = b->typeBarrier == TypeBarrier::slowSpeed;
          out.push_back(o);
        }
      }
  }
  return out;
}

bool TrackBot::Hard(const Obstacle& o) const {
  if (o.slow) return true;  // it would stop him short
  if (o.ramp) return false;
  if (o.ownSpeed > 0) return true;
  const bool low = o.top <= 1.6f, high = o.bottom >= 1.3f;
  return !low && !high;
}

const TrackBot::Obstacle* TrackBot::Next(const std::vector<Obstacle>& all, int lane) const {
  const Obstacle* best = nullptr;
  for (const Obstacle& o : all)
    if (o.lane == lane && o.farZ > heroZ_ - 0.5f && (!best || o.nearZ < best->nearZ)) best = &o;
  return best;
}

float TrackBot::TimeTo(const Obstacle& o) const {
  return std::max(0.f, o.nearZ - heroZ_ - 0.5f) / std::max(1.f, trackSpeed_ + o.ownSpeed);
}

// Seconds until the lane is shut for a runner who only jumps and rolls.
float TrackBot::HardTime(const std::vector<Obstacle>& all, int lane) const {
  float t = kNever;
  for (const Obstacle& o : all) {
    if (o.lane != lane || o.farZ <= heroZ_ - 0.5f) continue;
    // Running on a roof: the roof under him is no obstacle.
    if (!Hard(o) || (heroY_ > o.top - 0.6f && o.nearZ < heroZ_)) continue;
    t = std::min(t, TimeTo(o));
  }
  return t;
}

bool TrackBot::OpenBeside(const std::vector<Obstacle>& all, int lane) const {
  if (lane < -1 || lane > 1) return false;
  for (const Obstacle& o : all) {
    if (o.lane != lane || o.ramp) continue;
    const float reach = 2.5f + o.ownSpeed * 0.3f;
    if (o.nearZ < heroZ_ + reach + trackSpeed_ * 0.2f && o.farZ > heroZ_ - 1.5f && o.top > heroY_ + 0.3f) return false;
  }
  return true;
}

void TrackBot::Steer(HeroController& hero, const std::vector<Obstacle>& all) {
  const float x = hero.transform().position().x;
  const int lane = static_cast<int>(std::lround(x / 5));
  if (std::abs(x - lane * 5.f) > 0.4f || !hero.doneMoveLeftRight || !hero.doneBackHero) return;
  // Stopped short by a slowing obstacle: only a lane change gets him going.
  const float hereHard = Modules::speedAddMoreUse < 1 ? 0 : HardTime(all, lane);
  if (hereHard < 1.1f) {
    int best = lane;
    float bestTime = hereHard;
    for (int side : {-1, 1}) {
      const int n = lane + side;
      if (!OpenBeside(all, n)) continue;
      if (const float t = HardTime(all, n); t > bestTime + 0.15f) best = n, bestTime = t;
    }
    if (best != lane) {
      ++laneChanges;
      if (best < lane)
        hero.MoveLeft(false);
      else
        hero.MoveRight(false);
      return;
    }
  }
  const Obstacle* next = Next(all, lane);
  if (!next || next->ramp || next->slow) return;
  if (heroY_ > next->top - 0.6f && next->nearZ < heroZ_) return;  // on top of it
  const float t = TimeTo(*next);
  const bool low = next->top <= 1.6f, high = next->bottom >= 1.3f;
  if (low && t < 0.16f && hero.doneJumpHero) {
    ++jumps;
    hero.MoveUp(false);
  } else if (high && t < 0.14f && !hero.isDown) {
    ++rolls;
    hero.MoveDown(false);
  } else if (!low && !high && next->ownSpeed <= 0 && next->top <= 4.5f && t < 0.3f && hero.doneJumpHero) {
    ++jumps;  // onto the roof
    hero.MoveUp(false);
  }
}

void TrackBot::frame() {
  const bool over = Modules::statusGame == StatusGame::over;
  if (over && !wasOver_) {
    ++crashes;
    overSince_ = engine::Time::time();
  }
  wasOver_ = over;
  if (over && reviveAfter >= 0 && engine::Time::time() - overSince_ >= reviveAfter) Modules::HandleRebornWin();
  if (Modules::statusGame != StatusGame::play || !Modules::mainCharacter) return;
  auto* hero = Modules::mainCharacter->getComponent<HeroController>();
  if (!Modules::containMainGame) return;
  engine::Transform* camera = Modules::containMainGame->transform().find("MainCamera");
  auto* track = camera ? camera->gameObject().getComponent<TerrainController>() : nullptr;
  if (!hero || !track) return;
  trackSpeed_ = track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
  heroZ_ = hero->transform().position().z;
  heroY_ = hero->transform().position().y;
  Steer(*hero, Gather(*track));
}
