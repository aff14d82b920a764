/*
 * Cycles the lamp on a timer that renews itself: started shows red and books the first change, and
 * each UpdateNewLight picks the next colour from the two flags and books another.
 */
#include "game/effects/ChangeLightFence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

const engine::MethodTable* ChangeLightFence::methods() const {
  static const auto table =
      engine::MethodTable::of<ChangeLightFence>({{"UpdateNewLight", &ChangeLightFence::UpdateNewLight}});
  return &table;
}

void ChangeLightFence::started() {
  lightRedNow = true;
  if (!myMesh) myMesh = gameObject().getComponent<engine::MeshRenderer>();
  // The flag says red is showing, so the lamp must say so too.
  Show(lightRed);
  ScheduleNext();
}

void ChangeLightFence::UpdateNewLight() {
  // The yellow flag stays set through red and is cleared when green comes on, so the next round
  // can show yellow again.
  if (lightRedNow) {
    Show(lightGreen);
    lightRedNow = false;
    lightYellowNow = false;
  } else if (lightYellow && !lightYellowNow) {
    Show(lightYellow);
    lightYellowNow = true;
  } else {
    Show(lightRed);
    lightRedNow = true;
  }
  ScheduleNext();
}

void ChangeLightFence::Show(const std::shared_ptr<engine::Material>& light) {
  engine::MeshRenderer* mesh = myMesh.get();
  // Without a mesh or material the lamp keeps its look, while the flags and the timer go on.
  if (mesh && light) mesh->material = light;
}

void ChangeLightFence::ScheduleNext() {
  callLater("UpdateNewLight", engine::Random::range(timeChange[0], timeChange[1]));
}
