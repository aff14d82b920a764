/*
 * Each frame of play, once the track reading asks for no move, picks the closest token ahead of
 * the hero and asks for a move towards its side. The tokens are gathered afresh by walking the
 * object trees of the shown segments, so no pointer is kept between frames. Without a main game,
 * camera or terrain controller the list is empty and the frame does nothing.
 */
#include "TokenSeeker.h"

#include "TrackBot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/track/TrackReading.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"

namespace {
void FindTokens(engine::Transform& at, TypeItems type, std::vector<ItemInformation*>& found) {
  // An inactive object hides its whole subtree, so the walk stops here.
  if (!at.gameObject().activeSelf()) return;
  if (auto* item = at.gameObject().getComponent<ItemInformation>(); item && item->typeItem == type && item->meshShow)
    found.push_back(item);
  for (engine::Transform* child : at.children()) FindTokens(*child, type, found);
}
}  // namespace

TerrainController* TokenSeeker::Track() {
  engine::GameObject* game = Modules::containMainGame.get();
  engine::Transform* camera = game ? game->transform().find("MainCamera") : nullptr;
  return camera ? camera->gameObject().getComponent<TerrainController>() : nullptr;
}

std::vector<ItemInformation*> TokenSeeker::TokensOnTrack(TypeItems type) {
  std::vector<ItemInformation*> found;
  if (TerrainController* track = Track())
    for (const auto& segment : track->listShowTerrain)
      if (segment) FindTokens(segment->transform(), type, found);
  return found;
}

void TokenSeeker::frame() {
  if (Modules::statusGame != StatusGame::play || !Modules::mainCharacter) return;
  auto* hero = Modules::mainCharacter->getComponent<HeroController>();
  if (!hero || !Track() || TrackReading(*hero, *Track()).Decide() != TrackReading::Move::none) return;
  const glm::vec3 at = hero->transform().position();
  ItemInformation* next = nullptr;
  for (TypeItems type : {TypeItems::missions, TypeItems::challenge})
    for (ItemInformation* token : TokensOnTrack(type)) {
      const float dz = token->transform().position().z - at.z;
      // With the hero at z 100, a token at 130 beats one at 140, while one at 101 is too close to
      // count.
      if (dz > 2 && dz < 45 && (!next || dz < next->transform().position().z - at.z)) next = token;
    }
  if (!next) return;
  const float dx = next->transform().position().x - at.x;
  // An offset of up to 2.5 either way counts as already in the token's lane.
  if (dx < -2.5f) hero->MoveLeft(false);
  if (dx > 2.5f) hero->MoveRight(false);
}
