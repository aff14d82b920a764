// Power-ups on Max through the frame loop and the physics: what each one
// changes in the run, how it ends, and what is saved at once.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/content/hero/PowerUpModels.h"
#include "game/content/scenes/GameHooks.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"

namespace {

// Puts in place the models, the multiplier text and the panel container that the power-ups reach
// through Modules. Tests either call the effect directly with Take or go through the hero's
// trigger handler with Touch.
class PowerUps : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    Modules::itemShoeLeft = PowerUpModels::Shoe(true);
    Modules::itemShoeRight = PowerUpModels::Shoe(false);
    Modules::itemMagnet = PowerUpModels::Magnet();
    Modules::itemRocket = PowerUpModels::Jetpack();
    Modules::itemCable = PowerUpModels::Hoverbike();
    Modules::textXPointPlay = engine::GameObject::create("textXPointPlay")->addComponent<engine::Text>();
    Modules::containMesItems = engine::GameObject::create("containMesItems");
    StartRun();
  }
  // Looks under the hero by name and gives nullptr when nothing of that name is there, so it
  // serves for both put on and taken off.
  engine::GameObject* Carried(const char* name) const { return Modules::GetChildGameObject(heroObject, name); }
  // Skips the pick-up object and calls the effect itself; x stands for where the item lay, and
  // bought tells a purchase from a find on the track.
  void Take(TypeItems kind, float x = 0, bool bought = false) { hero->RunFunctionItem(kind, x, bought); }
  // A pick-up as the track places it, touched by the hero.
  engine::GameObject* Touch(TypeItems kind) {
    engine::GameObject* o = Box("Item", Pos() + glm::vec3(0, 1, 0), {1, 1, 1}, "Default");
    // Made a trigger so that the box, placed right on the hero, does not act as a solid obstacle.
    o->getComponent<engine::BoxCollider>()->setTrigger(true);
    auto* info = o->addComponent<ItemInformation>();
    info->typeItem = kind;
    // The handler is called by hand, so the effect has happened when Touch returns and no physics
    // step is needed first.
    hero->triggerBegin(*info);
    return o;
  }
};

struct SnapCase {
  const char* name;
  float x;
  int lane;
};

class PowerUpLaneSnap : public PowerUps, public ::testing::WithParamInterface<SnapCase> {};

// The lane, the position, the speed and the widened box are checked before any frame runs, so the
// jetpack has to set them within the call; only the climb needs time.
TEST_P(PowerUpLaneSnap, AJetpackPutsTheHeroInTheLaneOfTheItem) {
  Take(TypeItems::jetpack, GetParam().x);
  EXPECT_EQ(hero->numberLaneOld, GetParam().lane);
  EXPECT_EQ(hero->numberLaneNew, GetParam().lane);
  EXPECT_FLOAT_EQ(Pos().x, GetParam().lane * hero->moveLeftRight);
  EXPECT_TRUE(Modules::useRocket);
  EXPECT_NE(Carried("Rocket"), nullptr);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket);
  EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale().x, 2 * hero->originScaleX) << "the widened box";
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
  Frames(60);
  EXPECT_GT(Pos().y, 5) << "he takes off";
}

// The first case lies on the left side and gives lane -1. The other two pin the border between
// lanes 0 and 1 to within 0.1: x = 1.4 stays in lane 0 and x = 1.5 goes to lane 1.
INSTANTIATE_TEST_SUITE_P(Hero, PowerUpLaneSnap,
                         ::testing::Values(SnapCase{"left_of_the_left_lane", -4.8f, -1},
                                           SnapCase{"short_of_halfway", 1.4f, 0},
                                           SnapCase{"halfway_goes_to_the_even_one", 1.5f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUps, TheMultiplierDoublesOnceAndItsEndTakesTheBonusBack) {
  Modules::xPointPlayer = 3;
  Take(TypeItems::xpoint);
  EXPECT_EQ(Modules::xPointPlayer, 6);
  // The amount added is kept apart from the total, so the end can return to the old value: 3 + 3 =
  // 6, then 6 - 3 = 3.
  EXPECT_EQ(Modules::numberXpoint, 3);
  Take(TypeItems::xpoint);
  EXPECT_EQ(Modules::xPointPlayer, 6) << "taken again while on: the panel restarts, no second doubling";
  // The text follows the value some frames later, so it is waited for rather than read at once.
  ASSERT_TRUE(RunUntil([] { return Modules::textXPointPlay->text == "x6"; }, 30));
  // The second take must have reused the open panel.
  ASSERT_EQ(Modules::containMesItems->transform().childCount(), 1u);
  // Ends the power-up through its panel, so the flag drops after a wait and not within this call.
  hero->RemoveProgress(TypeItems::xpoint);
  ASSERT_TRUE(RunUntil([] { return !Modules::useXPoint; }, 60));
  EXPECT_EQ(Modules::xPointPlayer, 3);
  EXPECT_EQ(Modules::textXPointPlay->text, "x3");
}

struct StockCase {
  const char* name;
  TypeItems kind;
  bool bought;
  // Points at the counter in Modules that this kind adds to, which lets one test body serve every
  // kind of stock.
  int* stock;
  int start;
  int expected;
  // nullptr skips the check of the saved value, as in the cases at a cap, where nothing is added.
  const char* saveKey;
  int multiplier;  // expected multiplier afterwards (it starts at 1)
};

class PowerUpStock : public PowerUps, public ::testing::WithParamInterface<StockCase> {};

// A picked stock item is saved at once: a crash or quitting later keeps it.
TEST_P(PowerUpStock, AddsToTheStockUpToItsCapAndSavesIt) {
  const StockCase& c = GetParam();
  *c.stock = c.start;
  Take(c.kind, 0, c.bought);
  EXPECT_EQ(*c.stock, c.expected);
  if (c.saveKey) {
    // Read back before any frame runs, so the save has to happen within the pick-up itself.
    EXPECT_EQ(SaveLoadData::LoadData(c.saveKey, true), std::to_string(c.expected));
  }
  // Gives a change of the multiplier time to arrive, and an unwanted one time to show.
  Frames(30);
  EXPECT_EQ(Modules::xPointPlayer, c.multiplier);
}

// The caps seen here are 9999 hoverboards and 10 head starts: one more at the cap leaves the count
// as it was. A picked score booster goes into stock, 1 to 2, while a bought one is used straight
// away: the stock stays at 1 and the multiplier rises from 1 to 2.
INSTANTIATE_TEST_SUITE_P(
    Hero, PowerUpStock,
    ::testing::Values(
        StockCase{"key", TypeItems::key, false, &Modules::totalKey, 3, 4, "SaveKey", 1},
        StockCase{"hoverboard", TypeItems::hoverboard, false, &Modules::totalSkis, 2, 3, "SaveSkis", 1},
        StockCase{"hoverboard_at_the_cap", TypeItems::hoverboard, false, &Modules::totalSkis, 9999, 9999, nullptr, 1},
        StockCase{"head_start", TypeItems::headStart, false, &Modules::totalHeadStart, 0, 1, "SaveHeadStart", 1},
        StockCase{"head_start_at_the_cap", TypeItems::headStart, false, &Modules::totalHeadStart, 10, 10, nullptr, 1},
        StockCase{"picked_score_booster", TypeItems::scoreBooster, false, &Modules::totalScoreBooster, 1, 2,
                  "SaveScoreBooster", 1},
        StockCase{"bought_score_booster", TypeItems::scoreBooster, true, &Modules::totalScoreBooster, 1, 1, nullptr, 2},
        StockCase{"mystery_box", TypeItems::mysteryBox, false, &Modules::totalMysteryBox, 0, 1, nullptr, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both power-ups write speedAddMoreUse and the running style, so the order inside the change
// matters: the jetpack's clean-up must not overwrite what the trampoline sets.
TEST_F(PowerUps, ATrampolineDuringAJetpackFlightEndsTheJetpackAndKeepsItsOwnSpeed) {
  Take(TypeItems::jetpack);
  Frames(20);
  Take(TypeItems::trampoline);
  EXPECT_FALSE(Modules::useRocket);
  EXPECT_TRUE(Modules::useJumper);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
  // Three quarters of the jetpack's speed. A value of 1 here would mean that the jetpack's end had
  // reset the speed after the trampoline set it.
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.75f * Modules::speedAddUseRocket);
  // Flags change within the call, but the carried model and the panel are looked for a frame
  // later, once their removal has gone through.
  Frames(1);
  EXPECT_EQ(Carried("Rocket"), nullptr);
  EXPECT_EQ(PanelShowUseItem::Find(TypeItems::jetpack), nullptr) << "its panel is finished";
  // Up, the hang, the fall: the trampoline ends on the ground with everything back to normal.
  ASSERT_TRUE(RunUntil([] { return !Modules::useJumper; }, 600));
  // Speed factor 1 and the original collider width are the resting values; both power-ups have to
  // leave them behind.
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
  EXPECT_FLOAT_EQ(hero->myCollider->transform().localScale().x, hero->originScaleX);
  // The trampoline's flag can drop before the landing is complete, so the hero gets further frames
  // to come to rest.
  ASSERT_TRUE(RunUntil([&] { return Running(); }, 300));
  EXPECT_NEAR(Pos().y, 0, 0.1f);
}

// First makes sure that both power-ups are really on, so that their absence later proves a
// removal.
TEST_F(PowerUps, TheRoadBonusTakesSneakersAndMagnetOffBeforeItsJump) {
  Take(TypeItems::sneaker);
  Take(TypeItems::magnet);
  Frames(1);
  ASSERT_NE(Carried("ShoeLeft"), nullptr);
  ASSERT_NE(Carried("ShoeRight"), nullptr);
  ASSERT_NE(Carried("Magnet"), nullptr);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
  Take(TypeItems::roadBonus);
  EXPECT_FALSE(Modules::usePower);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_TRUE(Modules::useBonus);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  // The style was runMagnet a moment ago, so this shows that taking the magnet off also restored
  // the style before the bonus clip began.
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runBonus);
  Frames(1);
  EXPECT_EQ(Carried("ShoeLeft"), nullptr);
  EXPECT_EQ(Carried("ShoeRight"), nullptr);
  EXPECT_EQ(Carried("Magnet"), nullptr);
  Frames(30);
  EXPECT_GT(Pos().y, 2) << "the bonus jump";
}

// Sets the bonus state by hand instead of playing the bonus jump, and starts in lane 1 at x = 5,
// so that the return to the middle lane is a visible change.
TEST_F(PowerUps, LeavingTheBonusRoadDropsHimAboveTheMiddleLaneAtTheHoverbikeHeight) {
  Modules::useBonus = true;
  hero->numberLaneOld = hero->numberLaneNew = 1;
  heroObject->transform().setPosition({5, 0, 0});
  hero->SetDownBonusRoad(2);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  // A second call must not restart or hurry the descent begun by the first.
  hero->SetDownBonusRoad(1);  // already on the way down: ignored
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
  // With no panel show to wait for, the next poll takes him down.
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 30));
  EXPECT_FALSE(Modules::useBonus);
  EXPECT_TRUE(Modules::runAffterDownBonus);
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_NEAR(Pos().x, 0, 1e-4f);
  // The margin of 2 allows for some fall between the drop and this check.
  EXPECT_GT(Pos().y, hero->jumpCableHeight - 2);
  ASSERT_TRUE(RunUntil([&] { return Running(); }, 600)) << "he falls and lands";
  EXPECT_NEAR(Pos().x, 0, 1e-4f);
}

// Follows the flight phase by phase. Each wait ends on the state that opens the next phase, so a
// phase that never comes fails at its own line.
TEST_F(PowerUps, ABalloonFlightRisesFliesFallsLandsAndLeavesTheBalloonBehind) {
  hero->balloonHeight = 12;
  hero->speedBalloonFly = 8;
  // Half a second is 30 frames at kFrame, which keeps the level flight short and easy to count.
  hero->timeFlying = 0.5f;
  engine::GameObject* balloon = Touch(TypeItems::balloon);
  EXPECT_FALSE(balloon->activeSelf());
  ASSERT_NE(hero->myHotAirBalloon.get(), nullptr) << "he carries a copy";
  EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);
  ASSERT_TRUE(RunUntil([&] { return hero->mesAniRunNow == TypeAniRun::balloonDriver; }, 120));
  EXPECT_TRUE(hero->mesFlyBalloon);
  ASSERT_TRUE(RunUntil([&] { return hero->isFlying; }, 300)) << "at the top";
  EXPECT_NEAR(Pos().y, 12, 1e-3f);
  int flightFrames = 0;
  // The comma operator counts the poll before the flag is tested, so the total is one above the
  // frames run; the tolerance of 0.05 s, three frames, absorbs that.
  ASSERT_TRUE(RunUntil([&] { return ++flightFrames, !hero->isFlying; }, 120));
  EXPECT_NEAR(flightFrames * kFrame, 0.5f, 0.05f);
  EXPECT_TRUE(hero->checkFalling);
  ASSERT_TRUE(RunUntil([&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }, 300)) << "the landing";
  EXPECT_NEAR(Pos().y, 0, 0.2f);
  engine::GameObject* carried = hero->myHotAirBalloon.get();
  ASSERT_NE(carried, nullptr);
  // The balloon has to be detached at the landing, otherwise it would travel on with the hero
  // until it is removed.
  EXPECT_NE(carried->transform().parent(), &heroObject->transform()) << "left on the ground";
  ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 300));
  // 240 frames are 4 s, which leaves a margin over the 3 s.
  ASSERT_TRUE(RunUntil([&] { return hero->myHotAirBalloon.get() == nullptr; }, 240)) << "gone 3 s after landing";
}

// Takes the magnet through pause, game over and revive in turn. The pause must hold the panel's
// count, while the end of the run must remove the panel.
TEST_F(PowerUps, APowerUpRunningOutWhileTheRunIsOverDoesNotComeBackWithTheRevive) {
  Modules::timeUseMagnet = {1, 1};
  Take(TypeItems::magnet);
  PanelShowUseItem* panel = PanelShowUseItem::Find(TypeItems::magnet);
  ASSERT_NE(panel, nullptr);
  Modules::statusGame = StatusGame::pause;
  Frames(120);
  EXPECT_EQ(panel->runTimeCool, 0) << "no time passes on a paused run";
  // Set directly instead of by a crash, so the panel has to notice the status by itself within two
  // frames.
  Modules::statusGame = StatusGame::over;
  Frames(2);
  EXPECT_EQ(PanelShowUseItem::Find(TypeItems::magnet), nullptr) << "the run's end takes the panel";
  InstallGameHooks();  // the revive reaches the hero through them
  Modules::HandleRebornWin();
  // Two seconds of play after the revive, so that a magnet coming back late would still be caught.
  Frames(120);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_EQ(Carried("Magnet"), nullptr);
}

}  // namespace
