/*
 * Moves the track each frame while the game is played and throws it back after a crash. Scroll
 * shifts the shown segments, lets RecycleOne trade a passed segment for a new one, then adds the
 * distance to the score and refreshes the rival panel. The hero's side of the track lies near z 0,
 * so forward running carries segments towards negative z and a backward bonus run towards positive
 * z.
 */
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {

float LengthOf(const engine::GameObject& segment) {
  const TerrainInformation* info = segment.getComponent<TerrainInformation>();
  return info ? info->lengthTerrain : 0.f;
}

void MoveAlong(const std::vector<ObjectRef>& segments, float dz) {
  for (const ObjectRef& segment : segments)
    if (segment) segment->transform().translate({0, 0, dz});
}

}  // namespace

std::string TerrainController::FormatScore(float score) {
  // Halves go to the even neighbour, as every rounding in the game.
  const long long rounded = std::llrint(static_cast<double>(score));
  std::string digits = std::to_string(rounded);
  // Pads to seven digits: 1234.5 becomes "0001234". A longer score is kept whole.
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits;
}

void TerrainController::frame() {
  if (Modules::statusGame == StatusGame::over) {
    SlideAfterCrash();
    return;
  }
  if (Scrolls()) Scroll();
}

bool TerrainController::Scrolls() const {
  if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return false;
  const engine::GameObject* backdrop = Modules::panelBGEffectBonus.get();
  // The bonus backdrop holds the track still until runAffterDownBonus is set.
  if (backdrop && backdrop->activeSelf() && !Modules::runAffterDownBonus) return false;
  return !listShowTerrain.empty();
}

void TerrainController::Scroll() {
  const float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * engine::Time::deltaTime();
  MoveAlong(listShowTerrain, -static_cast<float>(runFront) * d);
  RecycleOne();
  if (Modules::gameGuide != "YES" && runFront > 0) AccrueScore(d);
  UpdateRivalPanel();
}

void TerrainController::RecycleOne() {
  if (listShowTerrain.empty()) return;
  bool passed = false;
  if (runFront > 0) {
    engine::GameObject* first = listShowTerrain.front().get();
    // Forward, the far edge must be destanShowMore behind zero: length 20 and a margin of 5 give a
    // centre at -15 or less. An empty reference counts as passed, so it cannot block the list.
    passed = !first || first->transform().position().z <= -0.5f * LengthOf(*first) - destanShowMore;
  } else {
    engine::GameObject* last = listShowTerrain.back().get();
    passed = !last || last->transform().position().z >= -destanShowMore;
  }
  if (!passed) return;
  // Hidden before AddNewTerrain, which may choose this very segment again and switch it back on.
  if (engine::GameObject* first = listShowTerrain.front().get()) first->setActive(false);
  listShowTerrain.erase(listShowTerrain.begin());
  AddNewTerrain(true);
}

void TerrainController::AccrueScore(float distance) {
  Modules::scorePlayer += distance * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
  if (engine::Text* text = Modules::textScorePlay.get()) text->text = FormatScore(Modules::scorePlayer);
}

void TerrainController::SlideAfterCrash() {
  if (Modules::runGameOverEffect || listShowTerrain.empty() || !listShowTerrain.front()) return;
  // Per frame on purpose: the throw-back looks the same at any frame rate.
  MoveAlong(listShowTerrain, speedEffect);
  const float z = listShowTerrain.front()->transform().position().z;
  if (!Modules::getPointFirst) {
    Modules::getPointFirst = true;
    // The place before the first step is the start. From 30, with steps of 2 and a distance of 10,
    // the slide ends at 42, after six frames.
    pointFirst = z - speedEffect;
  }
  if (z > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}
