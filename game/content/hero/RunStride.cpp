/*
 * Matches the running clip's speed to the road's on each frame of play. The road speed is read
 * from the track component on the main camera, divided by the speed of the planted foot, and
 * written both to the shared factors in Modules and to the running clip if it is playing.
 */
#include "game/content/hero/RunStride.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

namespace {
// Gives 0 when there is no camera or no track; frame() then leaves the last speeds alone.
float RoadSpeed() {
  const engine::Camera* camera = engine::Camera::main();
  const auto* track = camera ? camera->gameObject().getComponent<TerrainController>() : nullptr;
  if (!track) return 0;
  return track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
}

const HeroClip* RunningClip(const HeroController& hero) {
  switch (hero.typeAniRun) {
    case TypeAniRun::runNormal: return &hero.aniRunNormal;
    case TypeAniRun::runMagnet: return &hero.aniRunMagnet;
    case TypeAniRun::runSkis: return &hero.aniRunSkis;
    case TypeAniRun::runSkisMagnet: return &hero.aniRunSkisMagnet;
    default: return nullptr;  // flights: no feet on the road
  }
}
}  // namespace

float RunStride::ClipSpeedFor(float roadSpeed) const {
  // A road at 9.8 gives 9.8 / 4.9 = 2; one at 1 gives about 0.2 and is raised to 0.5.
  return std::max(minClipSpeed, stanceSpeed > 0 ? roadSpeed / stanceSpeed : 1.f);
}

void RunStride::frame() {
  auto* hero = gameObject().getComponent<HeroController>();
  if (!hero || Modules::statusGame != StatusGame::play) return;
  const float road = RoadSpeed();
  if (road <= 0) return;
  const float speed = ClipSpeedFor(road);
  // The shared factors every running clip starts with (the hero's and the chaser's).
  Modules::moreSpeedAni = speed - hero->numSpeedAni;
  Modules::maxSpeedAni = speed;
  // And the one running now follows as the speed changes.
  engine::ClipPlayer* player = hero->aniHero.get();
  const HeroClip* clip = RunningClip(*hero);
  // An empty clip is ruled out before its name is read, and a clip other than the matching run
  // keeps its own speed.
  if (player && clip && *clip && hero->CheckAniRunBasic() && player->isPlaying((*clip)->name()))
    player->setSpeed((*clip)->name(), speed);
}
