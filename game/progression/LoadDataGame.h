#pragma once
// The loader on the first scene's loader object: counts the launch and loads
// every persisted value into the game-state record when it is created.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class LoadDataGame : public engine::Component {
 public:
  // The scene object holding the game's resource lists.
  ObjectRef listResources;

  static constexpr int maxTotalUseGame = 1000;

 protected:
  void created() override;

 private:
  static void CountLaunch();
};
