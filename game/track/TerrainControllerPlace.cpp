/*
 * Lays the next track segment at the end of the track. AddNewTerrain takes the pool position in
 * runCodeTerrain, lets ChooseAlternative swap it for a hidden segment while the run goes forward,
 * and hands the segment to Place, which sets it edge to edge with the last one and appends it to
 * listShowTerrain. runFront gives the direction: a bonus run counts runCodeTerrain down, and once
 * that is below zero the next call turns the track round. Codes recorded by GetListCodeTerrainNow
 * and kept in listCodeTerrain replace the random choice until they are used up.
 */
#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/ModulesTrack.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {

std::vector<std::string> SplitCodes(const std::string& joined) {
  std::vector<std::string> pieces;
  std::stringstream in(joined);
  std::string piece;
  while (std::getline(in, piece, ';')) pieces.push_back(piece);
  // getline gives no piece after a final ';', so the empty last code is added here: "A;B;" gives
  // three pieces, not two.
  if (!joined.empty() && joined.back() == ';') pieces.emplace_back();
  return pieces;
}

std::string JoinCodes(const std::vector<std::string>& pieces, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < pieces.size(); ++i) {
    if (i > from) out += ';';
    out += pieces[i];
  }
  return out;
}

}  // namespace

void TerrainController::AddNewTerrain(bool handleSafe) {
  CreatePoolTerrains* pool = Pool();
  if (!pool) return;
  // The backward run has placed its lowest position; this call turns the track instead of stepping
  // further down.
  if (runCodeTerrain < 0) {
    TurnBonusForward(handleSafe);
    return;
  }
  const int n = pool->CodeCount(indexScenesNow);
  // Positions whose code had no template hold no segment; they are passed
  // over, so a gap in the content never leaves a hole in the track.
  for (int tries = 0; tries < std::max(n, 1); ++tries) {
    if (runCodeTerrain >= n) {
      if (Modules::useBonus || n == 0) return;
      runCodeTerrain = 0;
    }
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    int position = runCodeTerrain;
    if (runFront > 0) position = ChooseAlternative(position);
    engine::GameObject* segment = pool->Instance(indexScenesNow, position);
    // Advanced even when the position is empty, so the next try looks at the next one.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
    if (segment) {
      Place(*segment, handleSafe);
      return;
    }
    if (runCodeTerrain < 0) return;
  }
}

void TerrainController::TurnBonusForward(bool handleSafe) {
  // With positions 3, 2, 1, 0 on show, the reversed list runs 0 to 3 and the next position is 4.
  // The list and runFront must both be turned before AddNewTerrain, because Place builds on the
  // last entry in the direction of runFront.
  runCodeTerrain = static_cast<int>(listShowTerrain.size());
  std::reverse(listShowTerrain.begin(), listShowTerrain.end());
  cancelCall("UpdateSpeedBack");
  Modules::speedGame = oldSpeedGame;
  Modules::startBonusRoad = true;
  runFront = 1;
  AddNewTerrain(handleSafe);
  ModulesTrack::ShowMessageBonusRoad(2);
}

int TerrainController::ChooseAlternative(int position) {
  CreatePoolTerrains* pool = Pool();
  TerrainInformation* info = CreatePoolTerrains::Info(pool->Instance(indexScenesNow, position));
  const std::vector<std::string> empty;
  const std::vector<std::string>& ran = info ? info->listTerrainRan : empty;
  int a = -1;
  if (listCodeTerrain.empty()) {
    const int r = engine::Random::range(0, 100);
    if (info && r < info->percentRan && !ran.empty()) a = engine::Random::range(0, static_cast<int>(ran.size()));
  } else {
    std::vector<std::string> pieces = SplitCodes(listCodeTerrain);
    if (!ran.empty() && !pieces.empty()) {
      auto it = std::find(ran.begin(), ran.end(), pieces.front());
      if (it != ran.end()) a = static_cast<int>(it - ran.begin());
    }
    // One recorded code is used up per placement, even when it is not among the alternatives, so
    // the rest stay in step with the segments that follow.
    listCodeTerrain = JoinCodes(pieces, 1);
  }
  if (a < 0) return position;
  const int found = FindHiddenAlternative(position, ran[a]);
  return found >= 0 ? found : position;
}

int TerrainController::FindHiddenAlternative(int position, const std::string& code) {
  CreatePoolTerrains* pool = Pool();
  const int n = pool->CodeCount(indexScenesNow);
  auto matches = [&](int p) {
    engine::GameObject* segment = pool->Instance(indexScenesNow, p);
    TerrainInformation* info = CreatePoolTerrains::Info(segment);
    // An active segment is already on the track, and placing it again would pull it out of there.
    return info && !segment->activeSelf() && info->codeTerrain == code;
  };
  for (int p = 0; p < position; ++p)
    if (matches(p)) return p;
  // Positions about to be placed next are left alone.
  for (int p = position + maxShowTerrainFront; p < n; ++p)
    if (matches(p)) return p;
  return -1;
}

void TerrainController::Place(engine::GameObject& segment, bool handleSafe) {
  TerrainInformation* info = segment.getComponent<TerrainInformation>();
  const float length = info ? info->lengthTerrain : 0.f;
  float z = pointCodeTerrain;
  if (!listShowTerrain.empty() && listShowTerrain.back()) {
    engine::GameObject& last = *listShowTerrain.back();
    TerrainInformation* lastInfo = last.getComponent<TerrainInformation>();
    const float lastLength = lastInfo ? lastInfo->lengthTerrain : 0.f;
    // Positions are segment centres, hence the two halves: a last segment at 40 with length 20 and
    // a new one of length 10 give 55 forward and 25 backward.
    z = last.transform().position().z + runFront * 0.5f * lastLength + runFront * 0.5f * length;
  }
  segment.transform().setPosition({0, 0, z});
  segment.setActive(true);
  if (info) info->Restart(handleSafe);
  listShowTerrain.emplace_back(&segment);
}

std::string TerrainController::GetListCodeTerrainNow() const {
  std::string out;
  for (std::size_t i = 0; i < listShowTerrain.size(); ++i) {
    TerrainInformation* info = CreatePoolTerrains::Info(listShowTerrain[i].get());
    // The separator is written even for a segment without information, so each code keeps its
    // place.
    if (i > 0) out += ';';
    if (info) out += info->codeTerrain;
  }
  return out;
}
