#pragma once
// Lays an endless line of high coins, with now and then a power-up beside
// it, ahead of the hero while he flies (jetpack, trampoline, hoverbike), and
// owns the pools of the reveal and pick-up effects. Lives on the pool of
// other track objects, which survives scene loads.
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

class TerrainController;

class HighItemsController : public engine::Component {
 public:
  float heighItems = 27;
  float farMaxItems = 50;
  FloatPair rangeChange = {15, 30};
  int percentItems = 5;
  std::vector<ObjectRef> listCoins;
  std::vector<ObjectRef> listItems;
  std::vector<ObjectRef> listParCoins;
  std::vector<ObjectRef> listParEatCoins;
  std::vector<ObjectRef> listParEatItems;
  bool lockAllItem = true;
  int oldIndexCoins = 0;
  int runCoinLane = 0;
  int totalCoinLane = 15;
  int indexLane = 0;
  int oldLane = 0;
  float distance = 5;
  engine::Ref<TerrainController> terrainController;  // found on first use when left empty

  void ResetAllItems();
  void PlayEffectCoin(engine::GameObject* parent);
  void PlayEffectEatCoins(glm::vec3 point);
  void PlayEffectEatItems(glm::vec3 point);

  // The generator on `Modules.poolOthers`, or none.
  static HighItemsController* Find();

 protected:
  void step() override;

 private:
  void LayFirstCoin(engine::GameObject& coin);
  void LayNextCoin();
  void LayPowerUps();
  void SwitchLane();
  void NewLaneRun();
  void Lay(engine::GameObject& object, float x);
  std::vector<int> PowerUpCandidates() const;
  std::vector<int> PowerUpLanes(int count) const;
  static engine::GameObject* IdleEffect(const std::vector<ObjectRef>& pool);
  engine::Transform* LastPlacedSegment();
};
