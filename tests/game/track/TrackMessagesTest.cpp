/*
 * Checks the small helpers around the track: the point effect, the bonus road banner, the debug
 * text and the link between a page and the terrain pool. Each case builds just the objects its
 * helper looks for, under the names it uses, and hands them over through Modules or a component
 * field. That has to happen before the call or the frames that use them. Timed results are read a
 * little after they are due, so a frame more or less does not matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/ui/Text.h"
#include "game/effects/Gradient.h"
#include "game/localisation/AllLanguages.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/DebugController.h"
#include "game/track/ModulesTrack.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

class TrackMessagesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override { EngineTest::SetUp(); }
  void TearDown() override { EngineTest::TearDown(); }
  static engine::Text* AddText(const char* name, engine::Transform* parent) {
    return GameObject::create(name, parent)->addComponent<engine::Text>();
  }
};

TEST_F(TrackMessagesTest, AddPointCopyReadsPlusNUnderItsParentAndGoesAway) {
  GameObject* source = GameObject::createTemplate("panelEffectAddPoint");
  AddText("TextXPoint", &source->transform());
  Modules::panelEffectAddPoint = source;
  GameObject* parent = GameObject::create("containEffectAddPoint");
  // A parent away from the origin makes local and world positions differ, so the check below shows
  // that the offset counts from the parent.
  parent->transform().setPosition({100, 50, 0});
  ModulesTrack::ShowPanelEffectAddPoint(3, {0, 10, 0}, parent, 0.3f);
  ASSERT_EQ(parent->transform().childCount(), 1);
  engine::Transform* copy = parent->transform().child(0);
  EXPECT_EQ(copy->localPosition(), glm::vec3(0, 10, 0));
  EXPECT_EQ(copy->find("TextXPoint")->gameObject().getComponent<engine::Text>()->text, "+3");
  // Just over the 0.3 s of life given in the call.
  engine::Loop::runSeconds(0.35f);
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(TrackMessagesTest, BonusRoadBannerInTheCurrentLanguage) {
  GameObject* banner = GameObject::create("panelTextEffectBonus");
  // Starts hidden, and oldTypeMessage starts at 0, so the later state can only come from the call.
  banner->setActive(false);
  GameObject::create("Backdrop", &banner->transform());
  GameObject* lines = GameObject::create("Texts", &banner->transform());
  engine::Text* first = AddText("Bonus", &lines->transform());
  engine::Text* second = AddText("Road", &lines->transform());
  auto* gradient = first->gameObject().addComponent<Gradient>();
  auto* animator = banner->addComponent<engine::Animator>();
  // The states have no clips; the check needs only the name of the current state.
  animator->addState("Idle", nullptr).addState("TextEffectBonusRoadRun", nullptr);
  Modules::panelTextEffectBonus = banner;
  Modules::indexLanguage = 2;
  Modules::oldTypeMessage = 0;
  ModulesTrack::ShowMessageBonusRoad(2);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(first->text, AllLanguages::playBonus[2]);
  EXPECT_EQ(second->text, AllLanguages::playRoad[2]);
  EXPECT_EQ(gradient->EndColor, engine::Color::rgb255(255, 150, 0));
  EXPECT_EQ(animator->currentState(), "TextEffectBonusRoadRun");
  EXPECT_EQ(Modules::oldTypeMessage, 2);
}

TEST_F(TrackMessagesTest, DebugTextKeepsItsLastThirtyLines) {
  GameObject* o = GameObject::create("Debug");
  engine::Text* text = AddText("textDebug", &o->transform());
  std::string lines;
  for (int i = 0; i < 45; ++i) lines += (i ? "\n" : "") + std::to_string(i);
  text->text = lines;
  auto* debug = o->addComponent<DebugController>();
  debug->textDebug = text;
  // Frame rate lines would be added to the same text and push out some of the expected thirty.
  debug->checkFPS = false;
  engine::Loop::runSeconds(3.1f);
  std::string expected;
  for (int i = 15; i < 45; ++i) expected += (i > 15 ? "\n" : "") + std::to_string(i);
  EXPECT_EQ(text->text, expected);
}

TEST_F(TrackMessagesTest, DebugTextAddsTheFrameRateEverySecond) {
  GameObject* o = GameObject::create("Debug");
  engine::Text* text = AddText("textDebug", &o->transform());
  o->addComponent<DebugController>()->textDebug = text;
  // Long enough for two entries, one per second, at the loop's 60 frames a second.
  engine::Loop::runSeconds(2.05f);
  // rfind with position 0 tests only the start of the text. The search below begins at 5, behind
  // the first five-character marker, so it can only find a second entry.
  EXPECT_EQ(text->text.rfind("\nFPS:60", 0), 0u) << text->text;
  EXPECT_NE(text->text.find("\nFPS:", 5), std::string::npos);
}

// The page's component passes its own active state on to Modules::poolTerrains, so the pool must
// be registered before the page is switched. No frame runs in between: the change takes effect
// within setActive.
TEST_F(TrackMessagesTest, PoolShowsOnlyWithItsPage) {
  GameObject* pool = GameObject::create("PoolTerrains");
  Modules::poolTerrains = pool;
  GameObject* page = GameObject::create("containMainGame");
  page->addComponent<CheckActiveMain>();
  page->setActive(false);
  EXPECT_FALSE(pool->activeSelf());
  page->setActive(true);
  EXPECT_TRUE(pool->activeSelf());
}
