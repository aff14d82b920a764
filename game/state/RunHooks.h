#pragma once
// The run lifecycle routines of the record live at the bottom of the game, yet
// a revive or a game over has to save, ask the track where it stands, clear
// barriers and restart the chaser. The layers that own those operations fill
// this table when they start; an empty entry means that part of the game is
// not there (a tool, a test, a part not built yet) and is skipped, said once
// in the log.
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

struct RunHooks {
  RunHooks() = delete;

  // Where the track stands now: theme, position, depth and hero height, and
  // the codes of the segments to place again at the next reset.
  struct Resume {
    glm::vec4 point{0};
    std::string codes;
  };

  // The save store.
  static inline std::function<void()> saveKey;
  static inline std::function<void()> saveCoin;
  static inline std::function<void()> saveResumePoint;

  // The track: its resume point (none without a track controller) and the
  // high coins laid during flights.
  static inline std::function<std::optional<Resume>()> getPointRunTerrain;
  static inline std::function<void()> resetHighItems;

  // The hero's world and the chaser.
  static inline std::function<void(glm::vec3 centre, float radius)> clearAround;
  static inline std::function<void(bool near)> restartChaser;

  // Missions, challenges and the advertising bridge.
  static inline std::function<void()> resetMissions;
  static inline std::function<void()> resetChallenge;
  static inline std::function<void()> adCom;

  // The item code an in-run item button sells ("headStart", ...), or empty.
  static inline std::function<std::string(const engine::GameObject&)> itemButtonCode;

  // Runs a hook, or says once that `operation` is not there.
  static void Run(const std::function<void()>& hook, std::string_view operation);
  static void Missing(std::string_view operation);

  // Empties the table and forgets what was logged (tests).
  static void Clear();
};
