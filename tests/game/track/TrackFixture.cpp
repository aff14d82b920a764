/*
 * Builds the hand-made track that the terrain tests run on. BuildPool turns specs into templates
 * and runs frames until the instances exist; MakeController adds the controller but leaves
 * ResetTerrain to the test, which may first set a saved point or a mode. Placed and RecycleOne
 * read the controller kept in track, so they need MakeController before them.
 */
#include "TrackFixture.h"

#include "engine/core/Loop.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

using engine::GameObject;

void TrackFixture::SetUp() {
  EngineTest::SetUp();
  // Keeps tests out of the tutorial, which would limit the track to four positions; a test that
  // wants it sets YES afterwards.
  Modules::gameGuide = "NO";
}

void TrackFixture::TearDown() { EngineTest::TearDown(); }

GameObject* TrackFixture::MakeSegment(const SegmentSpec& shape) {
  GameObject* root = GameObject::createTemplate(shape.code);
  auto* info = root->addComponent<TerrainInformation>();
  // The code travels with the segment's info, which is how Placed can name an instance later.
  info->codeTerrain = shape.code;
  info->lengthTerrain = shape.length;
  info->listTerrainRan = shape.alternatives;
  info->percentRan = shape.percentRan;
  info->supportMenu = shape.supportMenu;
  info->containDisplays = GameObject::create("Displays", &root->transform());
  info->containInsteads = GameObject::create("Insteads", &root->transform());
  info->coinDisplays = GameObject::create("CoinDisplays", &root->transform());
  info->coinInsteads = GameObject::create("CoinInsteads", &root->transform());
  return root;
}

CreatePoolTerrains& TrackFixture::BuildPool(const std::vector<SegmentSpec>& segments,
                                            const std::vector<std::vector<std::string>>& themes) {
  GameObject* object = GameObject::create("PoolTerrains");
  pool = object->addComponent<CreatePoolTerrains>();
  for (const SegmentSpec& s : segments) pool->listTypeTerrain.emplace_back(MakeSegment(s));
  // Takes each theme by value because the argument is const and the codes are moved into the pool.
  for (auto codes : themes) pool->listSceneTerrain.emplace_back(std::move(codes));
  Modules::poolTerrains = object;
  // Templates and themes must be filled in before this call, as the pool counts its steps from
  // them.
  pool->CallStart();
  // One instance is built per frame. The limit of 1000 frames ends the wait if the pool does not
  // get to the full share.
  for (int i = 0; i < 1000 && pool->GetPercent() < 1; ++i) engine::Loop::runFrame(0.02f);
  return *pool;
}

TerrainController& TrackFixture::MakeController(std::vector<int> normal, std::vector<int> bonus) {
  GameObject* camera = GameObject::create("MainCamera");
  track = camera->addComponent<TerrainController>();
  track->listIndexScenesNormal = std::move(normal);
  track->listIndexScenesBonus = std::move(bonus);
  return *track;
}

std::vector<std::string> TrackFixture::Placed() const {
  std::vector<std::string> codes;
  // A null entry becomes "-", so a missing segment shows up in the comparison instead of crashing
  // the test.
  for (const auto& s : track->listShowTerrain)
    codes.push_back(s ? s->getComponent<TerrainInformation>()->codeTerrain : "-");
  return codes;
}

std::string TrackFixture::RecycleOne() {
  // Needs at least one placed segment, since front() of an empty vector is undefined. The segment
  // is hidden before the erase, because afterwards front() is the next one.
  track->listShowTerrain.front()->setActive(false);
  track->listShowTerrain.erase(track->listShowTerrain.begin());
  track->AddNewTerrain(true);
  return Placed().back();
}
