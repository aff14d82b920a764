// The small parts around the hoverboard model: its per-board look, the copy
// it carries at start-up, the stock indicator on a hero display and the
// sparks on its edges.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/hero/AddChangeMesh.h"
#include "game/hero/ChangeMeshHoverboard.h"
#include "game/hero/CheckUseSkis.h"
#include "game/hero/PlaySparksSkis.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Needs no hero and no track: each test builds the few objects its component looks at.
class HoverboardParts : public engine::testing::EngineTest {
 protected:
  void SetUp() override { EngineTest::SetUp(); }
  void TearDown() override { EngineTest::TearDown(); }
  static void Frames(int n) { engine::Loop::runFrames(n, 1.f / 60); }
};

// Each default-built Look asks the factories for its own mesh and material. The tests compare the
// shared pointers, so a match means the very same mesh object, not one of equal shape.
struct Look {
  std::shared_ptr<engine::Mesh> mesh = engine::Shapes::box({1, 1, 1});
  std::shared_ptr<engine::Material> material = engine::Material::lit({1, 0, 0, 1});
};

struct LookCase {
  const char* name;
  std::vector<const char*> ids;  // the listed board codes, in order
  const char* chosen;
  int expected;  // index of the look worn, -1 for the board's own
};

class BoardLook : public HoverboardParts, public ::testing::WithParamInterface<LookCase> {};

// Fills the list first and switches the component on last, then compares what the parent's
// renderer wears with the entry the case expects.
TEST_P(BoardLook, TheFirstListedLookOfTheChosenBoard) {
  const Look own;
  std::vector<Look> looks(GetParam().ids.size());
  GameObject* board = GameObject::create("Board");
  auto* renderer = board->addComponent<engine::MeshRenderer>(own.mesh, own.material);
  GameObject* child = GameObject::create("Looks", &board->transform());
  // Held inactive while the list and the chosen code are put in place, so that the look is picked
  // by the activation below and not from an empty list.
  child->setActive(false);
  auto* change = child->addComponent<ChangeMeshHoverboard>();
  for (std::size_t i = 0; i < looks.size(); ++i)
    change->listHoverboard.emplace_back(GetParam().ids[i], looks[i].mesh, looks[i].material);
  Modules::codeSkisUse = GetParam().chosen;
  child->setActive(true);
  // The -1 of a case must be caught before the cast, since as an unsigned index it would be far
  // outside the vector.
  const Look& worn = GetParam().expected < 0 ? own : looks[static_cast<std::size_t>(GetParam().expected)];
  EXPECT_EQ(renderer->mesh, worn.mesh);
  EXPECT_EQ(renderer->material, worn.material);
}

// In first_of_two both entries carry the code 002 and index 0 is expected, so a search that kept
// the last match would fail. The empty list and the unknown code 004 both leave the board's own
// look on.
INSTANTIATE_TEST_SUITE_P(Hero, BoardLook,
                         ::testing::Values(LookCase{"empty_list", {}, "001", -1},
                                           LookCase{"no_match", {"002", "003"}, "004", -1},
                                           LookCase{"match", {"002", "003"}, "003", 1},
                                           LookCase{"first_of_two", {"002", "002"}, "002", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The component sits on a child, while the switching is done on the board above it, so this also
// covers activation passed down from a parent.
TEST_F(HoverboardParts, TheLookFollowsTheChoiceEachTimeTheBoardComesOn) {
  const Look a, b;
  GameObject* board = GameObject::create("Board");
  auto* renderer = board->addComponent<engine::MeshRenderer>();
  auto* change = GameObject::create("Looks", &board->transform())->addComponent<ChangeMeshHoverboard>();
  change->listHoverboard.emplace_back("002", a.mesh, a.material);
  change->listHoverboard.emplace_back("003", b.mesh, b.material);
  Modules::codeSkisUse = "002";
  // The child was active before its list had entries, so the board is turned off and on again to
  // make it choose with the list filled.
  board->setActive(false);
  board->setActive(true);
  EXPECT_EQ(renderer->mesh, a.mesh);
  // Changing the code is followed by another off and on, because the choice is read when the board
  // comes on.
  Modules::codeSkisUse = "003";
  board->setActive(false);
  board->setActive(true);
  EXPECT_EQ(renderer->mesh, b.mesh);
}

TEST_F(HoverboardParts, AddChangeMeshPutsACopyUnderTheBoardAtStartUp) {
  GameObject* check = GameObject::createTemplate("LookCheck");
  GameObject* board = GameObject::create("Board");
  board->addComponent<AddChangeMesh>()->objectCheck = check;
  GameObject* bare = GameObject::create("BareBoard");
  bare->addComponent<AddChangeMesh>();  // nothing to copy
  // The copy is made once the loop runs, so the children are counted after a frame.
  Frames(1);
  ASSERT_EQ(board->transform().childCount(), 1);
  // The child must be a new object: hanging the template itself under the board would also give a
  // count of 1.
  EXPECT_NE(&board->transform().child(0)->gameObject(), check);
  EXPECT_EQ(bare->transform().childCount(), 0);
}

struct IndicatorCase {
  const char* name;
  bool boardAttached;
  int stock;
  bool shown;
};

// Covers the four combinations of stock or none with a board attached or not; the indicator is
// expected in just one of them.
class StockIndicator : public HoverboardParts, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(StockIndicator, ShowsABoardOnlyWithStockAndNoneAttached) {
  GameObject* display = GameObject::create("HeroDisplay");
  GameObject* bone = GameObject::create("Hips", &display->transform());
  // An attached board is recognised as an object named Skis under the bone, so an empty object
  // with that name is enough.
  if (GetParam().boardAttached) GameObject::create("Skis", &bone->transform());
  GameObject* indicator = GameObject::create("BoardShown", &display->transform());
  // Starts in the opposite state to the expected one, so a component that did nothing would fail
  // each of the four cases.
  indicator->setActive(!GetParam().shown);
  auto* check = display->addComponent<CheckUseSkis>();
  check->boneControllSkis = bone;
  check->meshShowSkis = indicator;
  Modules::totalSkis = GetParam().stock;
  Frames(2);
  EXPECT_EQ(indicator->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Hero, StockIndicator,
                         ::testing::Values(IndicatorCase{"stock_and_free_bone", false, 3, true},
                                           IndicatorCase{"board_attached", true, 3, false},
                                           IndicatorCase{"no_stock", false, 0, false},
                                           IndicatorCase{"neither", true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverboardParts, TheIndicatorWithoutItsObjectsDoesNothing) {
  // With stock and a free bone the indicator would show: each missing part
  // must leave what exists exactly as it was.
  Modules::totalSkis = 3;
  GameObject* display = GameObject::create("HeroDisplay");
  GameObject* bone = GameObject::create("Hips", &display->transform());
  GameObject* indicator = GameObject::create("BoardShown", &display->transform());
  indicator->setActive(false);
  // Three components share one display: one lacks the bone, one lacks the indicator and the last
  // lacks both. They run in the same frames, so a wrong write by any of them shows in the checks
  // below.
  auto* noBone = display->addComponent<CheckUseSkis>();
  noBone->meshShowSkis = indicator;
  auto* noIndicator = display->addComponent<CheckUseSkis>();
  noIndicator->boneControllSkis = bone;
  display->addComponent<CheckUseSkis>();
  Frames(2);
  EXPECT_FALSE(indicator->activeSelf()) << "no bone to look at: the indicator is left hidden";
  EXPECT_TRUE(bone->activeSelf());
  EXPECT_EQ(bone->transform().childCount(), 0) << "nothing is attached to the bone";
  // The bone and the indicator are the two children; a third would mean a component had created
  // something.
  EXPECT_EQ(display->transform().childCount(), 2);

  // The same again the other way round: with no stock a complete component would hide the
  // indicator, so it starts shown and has to stay so.
  indicator->setActive(true);
  Modules::totalSkis = 0;
  Frames(2);
  EXPECT_TRUE(indicator->activeSelf()) << "no bone to look at: the indicator is left shown";
}

TEST_F(HoverboardParts, SparksFlyFromTheAskedEdgeOnly) {
  GameObject* board = GameObject::create("Board");
  engine::ParticleSettings s;
  // The settings are shared by both emitters, so the two edges differ only in which one is asked
  // to play.
  s.duration = 0.5f;
  auto* left = GameObject::create("SparksLeft", &board->transform())->addComponent<engine::ParticleSystem>(s);
  auto* right = GameObject::create("SparksRight", &board->transform())->addComponent<engine::ParticleSystem>(s);
  auto* sparks = board->addComponent<PlaySparksSkis>();
  sparks->parLeft = left;
  sparks->parRight = right;
  Frames(1);
  sparks->PlayParticle(true);
  // Read straight after the call, with no frame between, so the emitter has to start within
  // PlayParticle.
  EXPECT_TRUE(left->isPlaying());
  EXPECT_FALSE(right->isPlaying());
  sparks->PlayParticle(false);
  EXPECT_TRUE(right->isPlaying());

  sparks->parRight = nullptr;
  sparks->PlayParticle(false);  // an edge without sparks is skipped
}

}  // namespace
