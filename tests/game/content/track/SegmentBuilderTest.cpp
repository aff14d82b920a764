// Segment templates built from level data carry what the streaming, the
// obstacles and the hero's contact rules read.
#include "game/content/track/SegmentBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/track/TrackDataReader.h"
#include "game/state/GameLayers.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainInformation.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

// Defines the game's layers after the engine's own set-up and before a test builds anything, since
// the ground test looks a layer up by name.
class SegmentBuilderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DefineGameLayers();
  }
  // Wraps one segment's JSON in a complete theme and sends it through the real reader, so a test
  // covers the path from text to finished objects. The sequence names only "X", so the segment
  // passed in needs that code: the reader leaves out a theme whose sequence matches none of its
  // segments. The data read and the chosen theme stay in the fixture, where they live as long as
  // the test.
  GameObject* Build(const char* json) {
    const std::string themeText = std::string(R"({"name": "Test", "segments": [)") + json + R"(], "sequence": ["X"]})";
    data = TrackDataReader::ReadTexts(BarriersJson(), {{"t.json", themeText}});
    const TrackData& read = data;
    theme = read.themes.back();
    return SegmentBuilder::Build(read, theme, theme.segments.at(0));
  }
  // The obstacle kinds the tests may name. A size is width, height and length, in the order x, y,
  // z. Each kind brings one special trait: the ramp its typeBarrier, the tram its speed, horn and
  // typeFalling, while the hurdle is the plain case.
  static std::string BarriersJson() {
    return R"({"barriers": {
      "hurdle": {"model": "hurdle", "pass": "jump", "size": [3.4, 1.1, 0.5]},
      "ramp": {"model": "ramp", "pass": "ramp", "size": [3.3, 4, 10], "typeBarrier": "neverFall"},
      "tramComing": {"model": "tram", "pass": "block", "size": [3.3, 4, 12], "speedMove": -0.12, "horn": true,
                     "typeFalling": "front"}},
      "themes": ["t.json"]})";
  }
  // Follows a path of child names such as "Tunnel/Ceiling" and gives null when nothing is there,
  // so a test can also assert that a part is absent.
  static GameObject* Find(GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }
  TrackData data;
  ThemeData theme;
};

TEST_F(SegmentBuilderTest, SegmentRecordGroundAndSideWalls) {
  GameObject* s =
      Build(R"({"code": "X", "length": 60, "alternatives": ["Y"], "percentRan": 30, "supportMenu": false})");
  auto* info = s->getComponent<TerrainInformation>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->codeTerrain, "X");
  EXPECT_FLOAT_EQ(info->lengthTerrain, 60);
  EXPECT_EQ(info->listTerrainRan, std::vector<std::string>{"Y"});
  EXPECT_EQ(info->percentRan, 30);
  EXPECT_FALSE(info->supportMenu);
  EXPECT_TRUE(info->coinDisplays && info->coinInsteads && info->containDisplays && info->containInsteads);
  EXPECT_TRUE(info->objectTwoSide);
  GameObject* ground = Find(s, "Ground");
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->layer(), engine::Layers::nameToLayer("KVR-Terrain"));
  // The ground's centre plus half its height is its top face, which must lie at y = 0 whatever the
  // thickness: a slab 1 thick would have its centre at -0.5.
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y + ground->transform().localScale().y / 2, 0);
  for (const char* side : {"WallLeft", "WallRight"}) {
    GameObject* wall = Find(s, side);
    ASSERT_TRUE(wall);
    auto* w = wall->getComponent<BarrierInformation>();
    ASSERT_TRUE(w);
    // The walls are marked so that they are never destroyed, and each carries only the flag of its
    // own side.
    EXPECT_TRUE(w->neverDestroy);
    EXPECT_EQ(w->isWallLeft, std::string(side) == "WallLeft");
    EXPECT_EQ(w->isWallRight, std::string(side) == "WallRight");
  }
}

TEST_F(SegmentBuilderTest, ObstaclesAreSetUpForTheContactRules) {
  GameObject* s = Build(R"({"code": "X", "objects": [
      {"barrier": "hurdle", "lane": -1, "z": 4, "percent": 70, "other": {"coins": "line", "lane": -1, "z": 2, "count": 3}},
      {"barrier": "ramp", "lane": 1, "z": -10},
      {"barrier": "tramComing", "lane": 0, "z": 0}]})");
  auto* info = s->getComponent<TerrainInformation>();
  ASSERT_EQ(info->containDisplays->transform().childCount(), 3);
  GameObject* hurdle = &info->containDisplays->transform().child(0)->gameObject();
  auto* b = hurdle->getComponent<BarrierController>();
  ASSERT_TRUE(b);
  // Lane -1 is x = -5. The z in the data is the near edge and the object sits at the middle of its
  // length, so 4 + 0.5 / 2 = 4.25.
  EXPECT_EQ(hurdle->transform().localPosition(), glm::vec3(-5, 0, 4.25f));
  EXPECT_FLOAT_EQ(b->lengthBarrier, 0.5f);
  EXPECT_EQ(b->percentShow, 70);
  ASSERT_TRUE(b->objectOther);
  EXPECT_EQ(b->objectOther->transform().parent(), &info->coinInsteads->transform());
  GameObject* box = Find(hurdle, "Collider");
  ASSERT_TRUE(box && box->getComponent<engine::BoxCollider>());
  EXPECT_EQ(box->transform().localScale(), glm::vec3(3.4f, 1.1f, 0.5f));
  // Half the height of 1.1, which puts the bottom of the box on the ground.
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0.55f);
  // The collider is a child object, so a contact finds the obstacle as a whole through this
  // reference.
  EXPECT_EQ(box->getComponent<BarrierInformation>()->parentBarrier.get(), hurdle);

  GameObject* ramp = &info->containDisplays->transform().child(1)->gameObject();
  EXPECT_EQ(Find(ramp, "Collider")->getComponent<BarrierInformation>()->typeBarrier, TypeBarrier::neverFall);
  // Its top starts on the ground at the near end and ends 4 up at the far end.
  const engine::Transform& slab = Find(ramp, "Collider")->transform();
  // Works out the middle of the near top edge in the ramp's own space. The slab is tilted, so the
  // offset from its centre has to be turned by its rotation before it is added; the 0.5 upwards is
  // half of a slab one unit thick. The ramp is 10 long and placed by its middle, so the near end
  // is expected at z = -5.
  const glm::vec3 nearTop =
      slab.localPosition() + slab.localRotation() * glm::vec3(0, 0.5f, -0.5f * slab.localScale().z);
  EXPECT_NEAR(nearTop.y, 0, 1e-3);
  EXPECT_NEAR(nearTop.z, -5, 1e-3);

  GameObject* tram = &info->containDisplays->transform().child(2)->gameObject();
  auto* t = tram->getComponent<BarrierController>();
  // The sign is kept: a negative speedMove in the data stays negative on the obstacle.
  EXPECT_FLOAT_EQ(t->speedMove, -0.12f);
  EXPECT_TRUE(t->audioHorn);
  ASSERT_TRUE(t->listLights);
  EXPECT_EQ(Find(tram, "Collider")->getComponent<BarrierInformation>()->typeFalling, TypeFalling::front);
}

TEST_F(SegmentBuilderTest, CoinsItemsTunnelAndGate) {
  GameObject* s = Build(R"({"code": "X", "objects": [
      {"coins": "arc", "lane": 0, "z": -4, "count": 5, "spacing": 2, "peak": 2},
      {"item": "magnet", "lane": 1, "z": 6, "percent": 20},
      {"tunnel": -20, "length": 20},
      {"gate": 10}]})");
  auto* info = s->getComponent<TerrainInformation>();
  engine::Transform& line = *info->coinDisplays->transform().child(0);
  ASSERT_EQ(line.childCount(), 5);
  // The ends of the arc are at height 1 and the middle coin, index 2 of 5, is higher by the full
  // peak: 1 + 2 = 3.
  EXPECT_FLOAT_EQ(line.child(0)->localPosition().y, 1);
  EXPECT_FLOAT_EQ(line.child(2)->localPosition().y, 3);
  // Five coins 2 apart span 8, from -4 to 4.
  EXPECT_FLOAT_EQ(line.child(4)->localPosition().z, 4);
  auto* coin = line.child(1)->gameObject().getComponent<ItemInformation>();
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->typeItem, TypeItems::coin);
  EXPECT_TRUE(line.child(1)->gameObject().getComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_EQ(line.child(1)->childCount(), 1);  // the coin's look, hidden until revealed

  std::vector<TypeItems> kinds;
  for (engine::Transform* d : info->containDisplays->transform().children())
    kinds.push_back(d->gameObject().getComponent<ItemInformation>()->typeItem);
  // Follows the order of the data. The single tunnel entry leaves two markers, one for its start
  // and one for its end, which makes the gate the fourth child, index 3. The coins are missing
  // here because they belong to coinDisplays.
  EXPECT_EQ(kinds, (std::vector<TypeItems>{TypeItems::magnet, TypeItems::startTunner, TypeItems::endTunner,
                                           TypeItems::nextGate}));
  auto* gate = info->containDisplays->transform().child(3)->gameObject().getComponent<ItemInformation>();
  ASSERT_TRUE(gate->pointFllow);
  EXPECT_TRUE(gate->pointFllow->transform().isChildOf(&gate->transform()));
  GameObject* ceiling = Find(s, "Tunnel/Ceiling");
  ASSERT_TRUE(ceiling);
  EXPECT_GT(ceiling->transform().position().y, 30);  // above any flight
}

// A sinking piece is 5 long and its z in the data is the near edge, so -10 becomes -10 + 2.5 =
// -7.5 and 5 becomes 7.5. Lane 1 is x = 5.
TEST_F(SegmentBuilderTest, BonusDeckHasSinkingPiecesWhereTheDataSays) {
  GameObject* s =
      Build(R"({"code": "X", "scenery": "viaduct", "objects": [{"sink": -10, "lane": 1}, {"sink": 5, "lane": 0}]})");
  std::vector<glm::vec3> sinking;
  for (engine::Transform* c : s->transform().children())
    if (c->gameObject().name() == "SinkTile") {
      auto* trap = c->find("Top")->gameObject().getComponent<BonusRoadDown>();
      ASSERT_TRUE(trap);
      // The trap sits on the "Top" child but has to refer to the whole tile, its parent.
      EXPECT_EQ(trap->parentTran.get(), c);
      sinking.push_back(c->localPosition());
    }
  EXPECT_EQ(sinking, (std::vector<glm::vec3>{{5, 0, -7.5f}, {0, 0, 7.5f}}));
  // A viaduct segment gets no ground; a solid one beneath would lie under the sinking pieces.
  EXPECT_FALSE(Find(s, "Ground"));
}

TEST_F(SegmentBuilderTest, ACopyGathersItsOwnDisplays) {
  GameObject* s = Build(R"({"code": "X", "objects": [
      {"barrier": "hurdle", "lane": 0, "z": 0, "other": {"item": "key", "lane": 0, "z": 0}},
      {"coins": "line", "lane": 1, "z": -8, "count": 6}]})");
  GameObject* copy = engine::Instantiate(*s);
  auto* info = copy->getComponent<TerrainInformation>();
  info->GetStart();
  EXPECT_EQ(info->listDisplays.size(), 7u);
  EXPECT_EQ(info->listInsteads.size(), 1u);
  auto* hurdle = info->listDisplays[0]->getComponent<BarrierController>();
  ASSERT_TRUE(hurdle);
  // Instantiate must point objectOther at the copied key. If it still led to the template's key,
  // it would differ from the entry gathered from the copy.
  EXPECT_EQ(hurdle->objectOther.get(), info->listInsteads[0].get());
}

}  // namespace
