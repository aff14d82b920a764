/*
 * Builds one inactive segment instance for each theme position and hands them out by theme and
 * position. CallStart counts the work and rewinds the cursor (indexI, indexJ); step() then calls
 * BuildNext once per physics step, or BuildAll finishes the rest in one go. Instances gather in
 * listTerrainNow until NextTheme moves them into listUseTerrain, whose indices must match
 * listSceneTerrain.
 */
#include "game/track/CreatePoolTerrains.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/track/TerrainInformation.h"

void CreatePoolTerrains::CallStart() {
  indexI = indexJ = runTime = 0;
  totalObject = 0;
  for (const ListCodeTerrain& theme : listSceneTerrain) totalObject += static_cast<int>(theme.listTerrain.size());
  listUseTerrain.clear();
  listTerrainNow.clear();
  mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
  // Nothing to build is as good as everything built: the loader must move on.
  if (totalObject <= 0) return mesStart ? 1.f : 0.f;
  // Counts positions handled, so 3 of 12 gives 0.25; a skipped position counts too and the value
  // still reaches 1.
  return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::BuildAll() {
  if (!mesStart) CallStart();
  while (runTime < totalObject) BuildNext();
}

void CreatePoolTerrains::step() {
  if (mesStart && runTime < totalObject) BuildNext();
}

// The first template with a matching code wins; empty references and objects without
// TerrainInformation are passed over.
engine::GameObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
  for (const auto& ref : listTypeTerrain) {
    engine::GameObject* t = ref.get();
    if (!t) continue;
    TerrainInformation* info = t->getComponent<TerrainInformation>();
    if (info && info->codeTerrain == code) return t;
  }
  return nullptr;
}

void CreatePoolTerrains::BuildNext() {
  // Themes without codes hold nothing to build; step over them.
  while (indexI < static_cast<int>(listSceneTerrain.size()) && listSceneTerrain[indexI].listTerrain.empty())
    NextTheme();
  if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
  const std::string& code = listSceneTerrain[indexI].listTerrain[indexJ];
  engine::GameObject* instance = nullptr;
  if (engine::GameObject* source = FindTemplate(code)) {
    instance = engine::Instantiate(*source, &transform());
    if (TerrainInformation* info = instance->getComponent<TerrainInformation>()) info->GetStart();
    instance->setActive(false);
  } else {
    engine::log("Track pool: no segment template for code \"", code, "\" (theme ", indexI, ", position ", indexJ,
                "); that position is skipped");
  }
  // A missing template leaves an empty entry here, which keeps later positions aligned with their
  // codes. Instance() then returns null for that position.
  listTerrainNow.emplace_back(instance);
  runTime += 1;
  indexJ += 1;
  // Closing a theme right after its last code publishes the final theme too, since no further
  // BuildNext call follows it.
  if (indexJ >= static_cast<int>(listSceneTerrain[indexI].listTerrain.size())) NextTheme();
}

// Also runs for a theme without codes, storing an empty list so that later themes keep their
// index.
void CreatePoolTerrains::NextTheme() {
  listUseTerrain.emplace_back(std::move(listTerrainNow));
  listTerrainNow = {};
  indexI += 1;
  indexJ = 0;
}

int CreatePoolTerrains::CodeCount(int theme) const {
  if (theme < 0 || theme >= static_cast<int>(listSceneTerrain.size())) return 0;
  return static_cast<int>(listSceneTerrain[theme].listTerrain.size());
}

// Null covers a bad index, a theme not yet finished and a skipped code, so callers must check the
// result.
engine::GameObject* CreatePoolTerrains::Instance(int theme, int position) const {
  if (theme < 0 || theme >= static_cast<int>(listUseTerrain.size())) return nullptr;
  const auto& list = listUseTerrain[theme].listTerrain;
  if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
  return list[position].get();
}

TerrainInformation* CreatePoolTerrains::Info(engine::GameObject* segment) {
  return segment ? segment->getComponent<TerrainInformation>() : nullptr;
}
