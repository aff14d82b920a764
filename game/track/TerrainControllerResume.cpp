/*
 * Works out the point from which a run can be picked up: scene index, pool position, z of the
 * first segment and ground height, or all zeros outside an ordinary theme. It also rewrites
 * listCodeTerrain, which ChooseAlternative later reads to lay the same alternatives again.
 */
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "game/track/TrackHero.h"

float TerrainController::GroundBelowHero() { return TrackHero::GroundNear(); }

// Walks down from the position before the given one to the nearest segment that supports the menu;
// -1 when there is none.
int TerrainController::MenuPositionBefore(int position) {
  CreatePoolTerrains* pool = Pool();
  for (int p = position - 1; p >= 0; --p) {
    TerrainInformation* info = CreatePoolTerrains::Info(pool ? pool->Instance(indexScenesNow, p) : nullptr);
    if (info && info->supportMenu) return p;
  }
  return -1;
}

glm::vec4 TerrainController::GetPointRunTerrain() {
  if (!IsOrdinaryTheme(indexScenesNow)) return {0, 0, 0, 0};
  CreatePoolTerrains* pool = Pool();
  const float x = static_cast<float>(indexScenesNow);
  int y = runCodeTerrain - maxShowTerrainFront;
  const float w = GroundBelowHero();
  listCodeTerrain.clear();
  // The count had wrapped round to the start: with 40 positions, 5 shown and 2 next, -3 becomes
  // 37. The guide loops over its first maxShowTerrainFront positions only, so that is its cycle
  // length.
  if (y < 0) y += Modules::gameGuide == "YES" ? maxShowTerrainFront : (pool ? pool->CodeCount(indexScenesNow) : 0);
  if (listShowTerrain.size() >= 2) {
    TerrainInformation* first = CreatePoolTerrains::Info(listShowTerrain[0].get());
    TerrainInformation* second = CreatePoolTerrains::Info(listShowTerrain[1].get());
    if (first && !first->supportMenu) return {x, static_cast<float>(MenuPositionBefore(y)), 0, 0};
    if (second && !second->supportMenu &&
        listShowTerrain[1]->transform().position().z < 0.5f * second->lengthTerrain + destanShowMore) {
      listCodeTerrain = GetListCodeTerrainNow();
      return {x, static_cast<float>(y), 0, 0};
    }
  }
  if (!listShowTerrain.empty() && listShowTerrain[0]) {
    listCodeTerrain = GetListCodeTerrainNow();
    return {x, static_cast<float>(y), listShowTerrain[0]->transform().position().z, w};
  }
  return {x, static_cast<float>(y), 0, w};
}
