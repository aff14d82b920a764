#pragma once
// The loading screen: builds the segment pool one instance per physics step
// while the bar fills, then closes over and loads the main scene.
#include <functional>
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
  // Makes the pools behind the loading screen instead of before it: asked
  // once a frame from the frame after the screen first shows, until it
  // says they are made (it may wait for work on other threads). The bar
  // starts filling no sooner than that.
  std::function<bool(LoadController&)> preparePools;

  void CallStart();
  void PreparePools();
  void CallRun();
  void CheckProgress();
  void NextScene();
  const engine::MethodTable* methods() const override;

 protected:
  void started() override { CallStart(); }
};
