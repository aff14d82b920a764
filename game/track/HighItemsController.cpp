/*
 * Lays a trail of coins and power-ups high above the track during jumper, rocket or cable flights,
 * and plays pickup effects. Each physics step compares the last laid coin with the far end of the
 * trail and lays at most one more coin. Coins come in lane runs: NewLaneRun sets the length,
 * LayNextCoin counts and SwitchLane ends the run. Inactive objects in the lists are the free ones,
 * so hiding an object returns it to use.
 */
#include "game/track/HighItemsController.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/effects/PlayParticle.h"
#include "game/track/ItemInformation.h"
#include "game/track/RoundHalfEven.h"
#include "game/track/TerrainController.h"

HighItemsController* HighItemsController::Find() {
  engine::GameObject* pool = Modules::poolOthers.get();
  return pool ? pool->getComponent<HighItemsController>() : nullptr;
}

void HighItemsController::step() {
  if (Modules::statusGame != StatusGame::play) return;
  if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
    // The lock limits the clean-up to one pass after a flight; the next flight lifts it.
    if (!lockAllItem) {
      ResetAllItems();
      lockAllItem = true;
    }
    return;
  }
  lockAllItem = false;
  if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size()) || !listCoins[oldIndexCoins]) return;
  engine::GameObject& last = *listCoins[oldIndexCoins];
  // An inactive last coin, as after ResetAllItems, means there is nothing to measure spacing from,
  // so the trail starts afresh with that same coin.
  if (!last.activeSelf()) {
    LayFirstCoin(last);
    return;
  }
  // With farMaxItems 100 and distance 5, the next coin waits until the last one has come to z 95
  // or nearer.
  if (last.transform().position().z > farMaxItems - distance) return;
  LayNextCoin();
}

void HighItemsController::LayFirstCoin(engine::GameObject& coin) {
  Lay(coin, static_cast<float>(indexLane) * 5);
  NewLaneRun();
}

void HighItemsController::LayNextCoin() {
  int index = -1;
  for (int i = 0; i < static_cast<int>(listCoins.size()); ++i)
    if (listCoins[i] && !listCoins[i]->activeSelf()) {
      index = i;
      break;
    }
  // With every coin in use nothing is laid and no counter moves, so the next step tries again.
  if (index < 0) return;
  float x = static_cast<float>(indexLane) * 5;
  if (oldLane != indexLane) {
    // The first coin of a new run lies between the lanes, to lead the eye.
    x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
    oldLane = indexLane;
  }
  Lay(*listCoins[index], x);
  oldIndexCoins = index;
  runCoinLane += 1;
  // The counter passes this value at most once per run, so power-ups come at one spot. With
  // rangeChange[0] at 10 that is when it reaches 5.
  if (runCoinLane == RoundHalfEven(rangeChange[0] * 0.5f)) LayPowerUps();
  if (runCoinLane >= totalCoinLane) SwitchLane();
}

void HighItemsController::LayPowerUps() {
  // A jumper flight skips the chance roll and asks for two power-ups; otherwise one or two are
  // drawn, as the upper bound is exclusive.
  if (engine::Random::range(0, 100) >= percentItems && !Modules::useJumper) return;
  std::vector<int> candidates = PowerUpCandidates();
  const int count = Modules::useJumper ? 2 : engine::Random::range(1, 3);
  // Too few candidates means none are laid, not a smaller number.
  if (static_cast<int>(candidates.size()) < count) return;
  for (int lane : PowerUpLanes(count)) {
    const int pick = engine::Random::range(0, static_cast<int>(candidates.size()));
    Lay(*listItems[candidates[pick]], static_cast<float>(lane) * 5);
    // Removing the pick keeps one object from being laid in two lanes.
    candidates.erase(candidates.begin() + pick);
  }
}

std::vector<int> HighItemsController::PowerUpCandidates() const {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(listItems.size()); ++i) {
    engine::GameObject* item = listItems[i].get();
    if (!item || item->activeSelf()) continue;
    auto* info = item->getComponent<ItemInformation>();
    if (!info) continue;
    // A second flight picked up mid-flight would cut this one short.
    const bool flight = info->typeItem == TypeItems::jetpack || info->typeItem == TypeItems::hoverbike;
    if (flight && !Modules::useJumper) continue;
    out.push_back(i);
  }
  return out;
}

// The coin lane is left out. Two items take both other lanes; a single one takes the middle, or a
// random side when the coins run in the middle.
std::vector<int> HighItemsController::PowerUpLanes(int count) const {
  if (count == 2) {
    if (indexLane == -1) return {0, 1};
    if (indexLane == 1) return {0, -1};
    return {-1, 1};
  }
  if (indexLane != 0) return {0};
  return {engine::Random::range(0, 2) == 0 ? -1 : 1};
}

// A side lane leads back to the middle, so the trail shifts by one lane at a time. oldLane keeps
// the lane just left, which tells LayNextCoin to place the linking coin.
void HighItemsController::SwitchLane() {
  oldLane = indexLane;
  if (indexLane == 0)
    indexLane = engine::Random::range(0, 2) == 0 ? -1 : 1;
  else
    indexLane = 0;
  NewLaneRun();
}

void HighItemsController::NewLaneRun() {
  // The upper bound is exclusive: a range of 10 to 20 gives runs of 10 to 19.
  totalCoinLane = engine::Random::range(RoundHalfEven(rangeChange[0]), RoundHalfEven(rangeChange[1]));
  runCoinLane = 1;
}

void HighItemsController::Lay(engine::GameObject& object, float x) {
  object.setActive(true);
  object.transform().setPosition({x, heighItems, farMaxItems});
  if (auto* item = object.getComponent<ItemInformation>()) item->CallStart();
  // Attached after positioning, so the object travels with the newest segment; without one it
  // keeps its present parent.
  if (engine::Transform* segment = LastPlacedSegment()) object.transform().setParent(segment, true);
}

engine::Transform* HighItemsController::LastPlacedSegment() {
  // The scene search is repeated only while the stored reference is empty.
  if (!terrainController) terrainController = engine::findObjectOfType<TerrainController>(true);
  TerrainController* track = terrainController.get();
  if (!track || track->listShowTerrain.empty() || !track->listShowTerrain.back()) return nullptr;
  return &track->listShowTerrain.back()->transform();
}

void HighItemsController::ResetAllItems() {
  for (auto* list : {&listCoins, &listItems})
    for (const ObjectRef& ref : *list) {
      engine::GameObject* object = ref.get();
      if (!object) continue;
      if (auto* item = object->getComponent<ItemInformation>()) item->ResetItem();
      object->setActive(false);
      // Back home, so a recycled segment never carries a stale high coin.
      object->transform().setParent(&transform(), true);
    }
}

// Returns only objects that carry a PlayParticle, which lets the callers use that component
// unchecked. If all are busy the result is null and the new effect is dropped instead of cutting
// one short.
engine::GameObject* HighItemsController::IdleEffect(const std::vector<ObjectRef>& pool) {
  for (const ObjectRef& ref : pool) {
    engine::GameObject* effect = ref.get();
    if (!effect) continue;
    auto* player = effect->getComponent<PlayParticle>();
    if (player && !player->IsPlay()) return effect;
  }
  return nullptr;
}

void HighItemsController::PlayEffectCoin(engine::GameObject* parent) {
  engine::GameObject* effect = IdleEffect(listParCoins);
  if (!effect || !parent) return;
  // Attached to the given object at its origin, so the effect moves along with it, unlike the
  // pickup effects below, which are set at a world point.
  effect->transform().setParent(&parent->transform(), false);
  effect->transform().setLocalPosition({0, 0, 0});
  effect->setActive(true);
  effect->getComponent<PlayParticle>()->Play(false);
}

void HighItemsController::PlayEffectEatCoins(glm::vec3 point) {
  engine::GameObject* effect = IdleEffect(listParEatCoins);
  if (!effect) return;
  effect->transform().setPosition(point);
  effect->setActive(true);
  effect->getComponent<PlayParticle>()->Play(true);
}

void HighItemsController::PlayEffectEatItems(glm::vec3 point) {
  engine::GameObject* effect = IdleEffect(listParEatItems);
  if (!effect) return;
  effect->transform().setPosition(point);
  effect->setActive(true);
  effect->getComponent<PlayParticle>()->Play(false);
}
