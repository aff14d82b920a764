#pragma once
// Shared in-run messages of the game-state record that the track owns: the
// floating "+N" and the bonus-road banner. They belong with `Modules`; until
// the record declares them they live here under the same names.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

struct ModulesTrack {
  // A copy of the "+N" template at `location` under `parent`, reading "+" and
  // `pointAdd`, gone after `timeDestroy` seconds.
  static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent, float timeDestroy);
  // The "BONUS" "ROAD" banner (type 2, when the bonus theme turns forward).
  static void ShowMessageBonusRoad(int typeMessage);
};
