/*
 * Rebuilds the track for a run start, a theme change or a bonus road. Each rebuild restores the
 * segment limits, hides what is placed, sets theme, direction and position, and then calls
 * AddNewTerrain, which works from those fields, so they must be set first. SetBonusScene remembers
 * the ordinary theme in oldIndexScenesNow and SetNewScene returns to it. Two self-repeating timers
 * raise the speed: UpdateSpeedMap during play and UpdateSpeedBack on the bonus road.
 */
#include "game/track/TerrainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/track/CreatePoolTerrains.h"

const engine::MethodTable* TerrainController::methods() const {
  static const auto table = engine::MethodTable::of<TerrainController>({
      {"UpdateSpeedMap", &TerrainController::UpdateSpeedMap},
      {"UpdateSpeedBack", &TerrainController::UpdateSpeedBack},
  });
  return &table;
}

// Looks the pool up once and keeps it. The result can be null, so callers check it.
CreatePoolTerrains* TerrainController::Pool() {
  if (!poolTerrains && Modules::poolTerrains) poolTerrains = Modules::poolTerrains->getComponent<CreatePoolTerrains>();
  return poolTerrains.get();
}

void TerrainController::KeepConfiguredMaxima() {
  // A negative value means not saved yet. Saving only once keeps the bonus road's extra segment
  // out of the stored limits: 4 becomes 5 there and returns to 4 at the next rebuild.
  if (originMaxShowFront < 0) originMaxShowFront = maxShowTerrainFront;
  if (originMaxShowBack < 0) originMaxShowBack = maxShowTerrainBack;
}

void TerrainController::RestoreMaxima() {
  KeepConfiguredMaxima();
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
}

void TerrainController::HideAllPlaced() {
  for (const ObjectRef& segment : listShowTerrain)
    if (segment) segment->setActive(false);
  listShowTerrain.clear();
}

void TerrainController::ShowFakeCity(bool show) {
  if (Modules::panelFakeCity) Modules::panelFakeCity->setActive(show);
}

bool TerrainController::IsOrdinaryTheme(int theme) const {
  return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), theme) != listIndexScenesNormal.end();
}

void TerrainController::ResetTerrain() {
  // Both timers reschedule themselves, so one left over from the last run would go on beside the
  // new one and raise the speed twice as fast.
  cancelCall("UpdateSpeedBack");
  cancelCall("UpdateSpeedMap");
  oldIndexScenesNow = -1;
  ShowFakeCity(true);
  RestoreMaxima();
  indexScenesNow = Modules::indexTypeTerrain;
  runCodeTerrain = Modules::indexRunTerrain;
  pointCodeTerrain = Modules::pointRunTerrain;
  listCodeTerrain = Modules::listCodeTerrain;
  CreatePoolTerrains* pool = Pool();
  if (!IsOrdinaryTheme(indexScenesNow) || !pool || pool->CodeCount(indexScenesNow) == 0) {
    // A stored point from other content (or a bonus theme) cannot be
    // resumed; the run starts over at the beginning of the first theme.
    if (indexScenesNow != 0 || runCodeTerrain != 0)
      engine::log("Track: resume theme ", indexScenesNow, " is not an ordinary theme; starting from theme 0");
    indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
  }
  // A negative position would read as the end of a bonus lead-in.
  runCodeTerrain = std::max(runCodeTerrain, 0);
  runFront = 1;
  HideAllPlaced();
  // Only the first segment is placed with handleSafe false.
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(i != 0);
  callLater("UpdateSpeedMap", timeChangeSpeed);
}

int TerrainController::DrawOrdinaryTheme(int current) const {
  std::vector<int> others;
  for (int theme : listIndexScenesNormal)
    if (theme != current) others.push_back(theme);
  // With no other ordinary theme there is nothing to change to.
  if (others.empty()) return current;
  return others[engine::Random::range(0, static_cast<int>(others.size()))];
}

void TerrainController::SetNewScene(int indexScene) {
  const int previous = indexScenesNow;
  ShowFakeCity(true);
  RestoreMaxima();
  runFront = 1;
  HideAllPlaced();
  // Coming back from a bonus road, the remembered theme wins over indexScene. Clearing it makes
  // the next change use the argument again, where a negative value asks for a random theme.
  if (oldIndexScenesNow != -1) {
    indexScenesNow = oldIndexScenesNow;
    oldIndexScenesNow = -1;
  } else {
    indexScenesNow = indexScene;
  }
  if (indexScenesNow < 0) indexScenesNow = DrawOrdinaryTheme(previous);
  pointCodeTerrain = 0;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
  ShowFakeCity(false);
  RestoreMaxima();
  maxShowTerrainFront = originMaxShowFront + 1;
  maxShowTerrainBack = originMaxShowBack + 1;
  oldSpeedGame = Modules::speedGame;
  Modules::speedGame = 0;
  runFront = -1;
  HideAllPlaced();
  // Stored before the draw below overwrites indexScenesNow.
  oldIndexScenesNow = indexScenesNow;
  if (listIndexScenesBonus.empty())
    engine::log("Track: no bonus theme; the bonus road runs on the current theme");
  else
    indexScenesNow = listIndexScenesBonus[engine::Random::range(0, static_cast<int>(listIndexScenesBonus.size()))];
  pointCodeTerrain = 0;
  CreatePoolTerrains* pool = Pool();
  // The lead-in walks the codes backwards from the last one: 12 codes start at 11. No pool or no
  // codes gives -1.
  runCodeTerrain = (pool ? pool->CodeCount(indexScenesNow) : 0) - 1;
  listCodeTerrain.clear();
  for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
  callLater("UpdateSpeedBack", Modules::timeShowChest);
}

void TerrainController::UpdateSpeedBack() {
  // From a standstill, and if nothing else changes the speed, the thirteenth call reaches 9.75 and
  // the fourteenth 10.5, where the ramp ends.
  Modules::speedGame += 0.75f;
  if (Modules::speedGame < 10) callLater("UpdateSpeedBack", 0.25f);
}

void TerrainController::UpdateSpeedMap() {
  if (Modules::statusGame == StatusGame::play) {
    if (Modules::speedGame > Modules::maxSpeedGame) {
      Modules::speedGame = Modules::maxSpeedGame;
      // Returning without a new call ends the timer at the top speed. Outside play the timer keeps
      // running but adds nothing.
      return;
    }
    Modules::speedGame += stepSpeedMove;
  }
  callLater("UpdateSpeedMap", timeChangeSpeed);
}
