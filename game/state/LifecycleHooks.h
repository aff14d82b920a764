#pragma once
// The run lifecycle routines of the record live at the bottom of the game, yet
// a revive or a game over has to save, ask the track where it stands, clear
// barriers and restart the hero and the chaser. Each of those goes up through
// a typed hook, filled where the main scene is built (GameHooks); an empty one
// (a tool, a test, a part not built yet) does nothing and says so once.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/Hook.h"

namespace engine {
class GameObject;
}

namespace LifecycleHooks {

// Where the track stands now: theme, position, depth and hero height, and
// the codes of the segments to place again at the next reset.
struct Resume {
  glm::vec4 point{0};
  std::string codes;
};

// The save store.
inline engine::Hook<void()> saveKey{"ModulesSave.SaveKey"};
inline engine::Hook<void()> saveCoin{"ModulesSave.SaveCoin"};
inline engine::Hook<void()> saveScore{"ModulesSave.SaveScore"};
inline engine::Hook<void()> saveResumePoint{"ModulesSave.SaveResumePoint"};

// The track: its resume point (none without a track controller) and the high
// coins laid during flights.
inline engine::Hook<std::optional<Resume>()> getPointRunTerrain{"TerrainController.GetPointRunTerrain"};
inline engine::Hook<void()> resetHighItems{"HighItemsController.ResetAllItems"};

// The hero, his world and the chaser.
inline engine::Hook<void()> resetItemUse{"HeroController.ResetItemUse"};
inline engine::Hook<void()> restartHero{"HeroController.ReStart"};
inline engine::Hook<void(glm::vec3 centre, float radius)> clearAround{"ClearAround.Around"};
inline engine::Hook<void(bool near)> restartChaser{"EnemyController.ReStart"};

// Missions, challenges, the mystery-box page and the advertising bridge.
inline engine::Hook<void()> resetMissions{"Modules.ResetMissions"};
inline engine::Hook<void()> resetChallenge{"Modules.ResetChallenge"};
inline engine::Hook<void()> openMysteryBox{"PageOpenMysteryBox.CallStart"};
inline engine::Hook<void()> adCom{"AdShow.AdCom"};

// The item code an in-run item button sells ("headStart", ...), or empty.
inline engine::Hook<std::string(const engine::GameObject&)> itemButtonCode{"ButtonItemBuy.codeItem"};

}  // namespace LifecycleHooks
