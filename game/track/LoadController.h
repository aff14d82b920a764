#pragma once
// The loading screen: builds the segment pool one instance per physics step
// while the bar fills, then closes over and loads the main scene.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class LoadController : public engine::Component {
 public:
  std::string nameSceneLoad = "MainGame";
  ObjectRef poolTerrains;
  ObjectRef poolOthers;
  engine::Ref<engine::Image> imgProgress;
  engine::Color colorStart = engine::Color::rgb255(255, 120, 60);
  engine::Color colorEnd = engine::Color::rgb255(120, 220, 90);
  ObjectRef effectPanel;

  void CallStart();
  void CallRun();
  void CheckProgress();
  void NextScene();
  const engine::MethodTable* methods() const override;

 protected:
  void started() override { CallStart(); }
};
