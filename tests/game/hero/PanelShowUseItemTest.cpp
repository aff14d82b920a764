// The timed power-up panels: where a new one goes, how the column closes up
// when one goes, and how long one lasts in physics steps.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/RunItemPanels.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/state/Modules.h"

namespace {

// Adds the panel column to the stage. It is built before StartRun, so it exists by the time the
// hero's run begins.
class Panels : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    BuildRunItemPanels(&engine::GameObject::create("containUIPlay")->transform());
    StartRun();
  }
  // Gives -1 when no panel of that kind is open, which no expected slot equals, so a missing panel
  // fails the comparison instead of crashing the test.
  static int SlotOf(TypeItems kind) {
    PanelShowUseItem* p = PanelShowUseItem::Find(kind);
    return p ? p->numberSlot : -1;
  }
};

TEST_F(Panels, WithNoConsumablesTheFirstPanelTakesSlotZeroAndTheNextFillTheFreeSlots) {
  // With both stocks at zero there are no item buttons to leave room for, so the slots count up
  // from 0 without gaps.
  Modules::totalHeadStart = Modules::totalScoreBooster = 0;
  for (TypeItems k : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint})
    PanelShowUseItem::SetPanelShowItem(k, nullptr);
  EXPECT_EQ(SlotOf(TypeItems::sneaker), 0);
  EXPECT_EQ(SlotOf(TypeItems::magnet), 1);
  EXPECT_EQ(SlotOf(TypeItems::xpoint), 2);
  // The magnet panel is already open, so the child count has to stay at 3.
  PanelShowUseItem::SetPanelShowItem(TypeItems::magnet, nullptr);
  EXPECT_EQ(Modules::containMesItems->transform().childCount(), 3u) << "a refresh, not a second panel";
}

TEST_F(Panels, WithItemButtonsPanelsKeepToTheRightAndCloseUpWhenOneGoes) {
  // One score booster in stock is enough to bring in the item buttons, which moves the panels to
  // the odd slots.
  Modules::totalScoreBooster = 1;
  for (TypeItems k : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint})
    PanelShowUseItem::SetPanelShowItem(k, nullptr);
  // Slots run two to a row, so the odd ones form the right-hand column: 1, 3 and 5 are rows 0, 1
  // and 2, and slot 3 rests at one kRowHeight.
  EXPECT_EQ(SlotOf(TypeItems::sneaker), 1);
  EXPECT_EQ(SlotOf(TypeItems::magnet), 3);
  EXPECT_EQ(SlotOf(TypeItems::xpoint), 5);
  Frames(60);
  auto y = [](TypeItems k) {
    return PanelShowUseItem::Find(k)->gameObject().getComponent<engine::RectTransform>()->anchoredPosition().y;
  };
  EXPECT_FLOAT_EQ(y(TypeItems::magnet), PanelShowUseItem::kRowHeight) << "settled on its row";
  PanelShowUseItem::FinishAll(TypeItems::sneaker, false);
  // Closing takes some frames, and the others are checked after the panel is really gone.
  ASSERT_TRUE(RunUntil([] { return PanelShowUseItem::Find(TypeItems::sneaker) == nullptr; }, 60));
  Frames(30);
  // Each remaining panel drops by one row, which is two slots: 3 becomes 1 and 5 becomes 3.
  EXPECT_EQ(SlotOf(TypeItems::magnet), 1);
  EXPECT_EQ(SlotOf(TypeItems::xpoint), 3);
  EXPECT_FLOAT_EQ(y(TypeItems::magnet), 0) << "fallen onto the row below";
  EXPECT_FLOAT_EQ(y(TypeItems::xpoint), PanelShowUseItem::kRowHeight);
}

class PanelDuration : public Panels, public ::testing::WithParamInterface<int> {};

// Runs one panel from start to finish and counts physics steps instead of frames, because
// totalTime is in steps and the two need not advance together.
TEST_P(PanelDuration, ASneakerPanelRunsOutAfterItsDurationInPhysicsSteps) {
  Modules::timeUsePower = {2, 2};
  Modules::levelUpgradePower = GetParam();
  hero->RunFunctionItem(TypeItems::sneaker, 0, false);
  PanelShowUseItem* panel = PanelShowUseItem::Find(TypeItems::sneaker);
  ASSERT_NE(panel, nullptr);
  // Level 0 gives 2 s and level 10 gives 2 + 3 * 10 = 32 s.
  const int seconds = 2 + 3 * GetParam();
  EXPECT_EQ(panel->totalTime, Modules::SecondsToTimePerFrame(seconds));
  const auto start = engine::Time::stepCount();
  // The limit is one second of frames beyond the expected duration, so a panel that runs late
  // still ends the wait.
  ASSERT_TRUE(RunUntil([&] { return panel->closing(); }, 60 * (seconds + 1)));
  EXPECT_EQ(static_cast<int>(engine::Time::stepCount() - start), panel->totalTime);
  EXPECT_TRUE(Modules::usePower) << "the sneakers come off as the panel closes";
  // The power flag outlives the start of the closing by some frames, hence a second, short wait.
  ASSERT_TRUE(RunUntil([] { return !Modules::usePower; }, 30));
}

INSTANTIATE_TEST_SUITE_P(Hero, PanelDuration, ::testing::Values(0, 10),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

// The sneakers are taken first, so their panel is already open when the flight begins and has to
// be held at 0 by it.
TEST_F(Panels, DuringAJetpackFlightOtherBarsStandStillAndItsOwnDrains) {
  hero->RunFunctionItem(TypeItems::sneaker, 0, false);
  hero->RunFunctionItem(TypeItems::jetpack, 0, false);
  PanelShowUseItem* shoes = PanelShowUseItem::Find(TypeItems::sneaker);
  PanelShowUseItem* jet = PanelShowUseItem::Find(TypeItems::jetpack);
  ASSERT_TRUE(shoes && jet);
  Frames(60);
  EXPECT_EQ(shoes->runTimeCool, 0);
  EXPECT_GT(jet->runTimeCool, 40);
  EXPECT_LT(jet->fill(), 1);
}

}  // namespace
