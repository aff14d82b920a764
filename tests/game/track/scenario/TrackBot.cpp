/*
 * Plays the game in place of a person: each frame it asks TrackReading for one move, counts it and
 * calls the matching method on the hero. Nothing is steered unless the run is in play and hero and
 * track are both found. The crash and revive part comes first, because it has to work while the
 * run is over.
 */
#include "TrackBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/track/TrackReading.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

void TrackBot::frame() {
  const bool over = Modules::statusGame == StatusGame::over;
  // Only the change into over counts, so a crash lasting 90 frames adds one.
  if (over && !wasOver_) {
    ++crashes;
    overSince_ = engine::Time::time();
  }
  wasOver_ = over;
  if (over && reviveAfter >= 0 && engine::Time::time() - overSince_ >= reviveAfter) Modules::HandleRebornWin();
  if (Modules::statusGame != StatusGame::play || !Modules::mainCharacter || !Modules::containMainGame) return;
  auto* hero = Modules::mainCharacter->getComponent<HeroController>();
  engine::Transform* camera = Modules::containMainGame->transform().find("MainCamera");
  auto* track = camera ? camera->gameObject().getComponent<TerrainController>() : nullptr;
  if (!hero || !track) return;
  switch (TrackReading(*hero, *track).Decide()) {
    case TrackReading::Move::left:
      ++laneChanges;
      hero->MoveLeft(false);
      break;
    case TrackReading::Move::right:
      ++laneChanges;
      hero->MoveRight(false);
      break;
    case TrackReading::Move::up:
      ++jumps;
      hero->MoveUp(false);
      break;
    case TrackReading::Move::down:
      ++rolls;
      hero->MoveDown(false);
      break;
    case TrackReading::Move::none: break;
  }
}
