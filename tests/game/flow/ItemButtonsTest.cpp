// The run's item buttons as the player taps them: the score booster, the
// head start (locked at the start of a run) and the tutorial's head-start
// lesson.
#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/screens/GameGuidePanel.h"
#include "game/flow/ButtonItemBuy.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"

namespace {

class ItemButtons : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Build();
  }
  // Goes through the direct children of the button container and returns the first one with this
  // item code. A button that is already closing is passed over, so null means there is nothing
  // left to tap even while the old object still exists.
  static engine::GameObject* Button(const char* code) {
    for (engine::Transform* child : Modules::containButtonBuy->transform().children())
      if (auto* b = child->gameObject().getComponent<ButtonItemBuy>(); b && b->codeItem == code && !b->closing())
        return &child->gameObject();
    return nullptr;
  }
  void ObstaclesOff() { engine::GameObject::find("Obstacles")->setActive(false); }
};

// Both counts at zero must leave the container empty, which checks that buttons are made for items
// in stock and not merely hidden.
TEST_F(ItemButtons, ANewPlayerGetsNoButtons) {
  Modules::totalHeadStart = Modules::totalScoreBooster = 0;
  ASSERT_TRUE(TapToPlay());
  EXPECT_EQ(Modules::containButtonBuy->transform().childCount(), 0u);
}

TEST_F(ItemButtons, TheLastScoreBoosterRaisesTheMultiplierForTheRunAndClosesItsButton) {
  // With a single booster the tap brings the count from 1 to 0, the case in which the button has
  // to go.
  Modules::totalScoreBooster = 1;
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  engine::GameObject* booster = Button("scoreBooster");
  ASSERT_NE(booster, nullptr);
  Tap(booster);
  EXPECT_EQ(Modules::xPointPlayer, 2);
  EXPECT_EQ(Modules::totalScoreBooster, 0);
  EXPECT_EQ(SaveLoadData::LoadData("SaveScoreBooster", true), "0");
  Frames(30);
  EXPECT_EQ(Button("scoreBooster"), nullptr) << "closed";
  // A further 300 frames would show a multiplier that wears off like a timed item.
  Frames(300);
  EXPECT_EQ(Modules::xPointPlayer, 2) << "for the rest of the run";
}

TEST_F(ItemButtons, TheHeadStartIsLockedAtTheStartAndOnceFreeStartsAHoverbikeRide) {
  // Two in stock, so that after one ride the button is still there and its number can be read.
  Modules::totalHeadStart = 2;
  Modules::totalScoreBooster = 1;
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  engine::GameObject* headStart = Button("headStart");
  ASSERT_NE(headStart, nullptr);
  EXPECT_TRUE(Modules::GetChildGameObject(headStart, "IconLock")->getComponent<engine::Image>()->isActiveAndEnabled());
  // The tap on the locked button must change nothing: no flight and still 2 in stock.
  Tap(headStart);
  EXPECT_FALSE(Modules::useCable);
  EXPECT_EQ(Modules::totalHeadStart, 2);
  // Opens the lock directly. The same button then accepts the same tap, so the lock alone made the
  // difference.
  Modules::SetAllowHoverbike(true);
  Tap(headStart);
  EXPECT_TRUE(Modules::useCable);
  EXPECT_EQ(Modules::totalHeadStart, 1);
  EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "1");
  EXPECT_EQ(Modules::GetChildGameObject(headStart, "Number")->getComponent<engine::Text>()->text, "1");
  Frames(60);
  EXPECT_GT(HeroPos().y, 5) << "in the air on the hoverbike";
}

TEST_F(ItemButtons, TheTutorialsLastLessonIsTheHeadStart) {
  // A head start in stock gives the tutorial something to teach after the board step.
  Modules::totalHeadStart = 1;
  Modules::panelGameGuide = BuildGameGuidePanel(&engine::GameObject::create("Guide")->transform());
  ASSERT_TRUE(TapToPlay());
  ObstaclesOff();
  Modules::gameGuide = "YES";
  Modules::stepGuide = 4;
  Modules::panelGameGuide->setActive(true);
  // Calls the board directly instead of through the double tap. From step 4 this leads to step 5
  // with the tutorial still on, and the guide's text changes to the head start.
  Hero()->UseSkis();
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "YES");
  // The lesson opens the lock itself. Without that the tap below would be refused, as at the start
  // of an ordinary run.
  EXPECT_TRUE(Modules::allowUseHoverbike);
  auto* text = Modules::GetChildGameObject(Modules::panelGameGuide.get(), "TextGuide")->getComponent<engine::Text>();
  EXPECT_EQ(text->text, AllLanguages::playUseHoverbike[Modules::indexLanguage]);
  // Using the head start takes the step from 5 to 6, and only now is the tutorial turned off and
  // stored as done.
  Tap(Button("headStart"));
  EXPECT_EQ(Modules::stepGuide, 6);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), "NO");
  EXPECT_TRUE(Modules::useCable);
  ASSERT_TRUE(RunUntil([] { return !Modules::panelGameGuide->activeSelf(); }, 120)) << "the guide goes a second later";
}

}  // namespace
