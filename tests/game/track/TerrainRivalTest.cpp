/*
 * Follows the score past one rival after another and checks the panel, the target and the
 * short-lived effects. While Modules::scorePlayer is below Modules::totalScoreNow, a frame writes
 * the difference into the panel; once the target is made up, an effect copy appears and the last
 * entry of the three rival lists is dropped. The rival before it gives the next target, or the
 * panel is hidden when none is left. The lists are parallel, so they need equal lengths.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

using engine::GameObject;

// The rival panel of the running screen: the score still to make up, and
// the rivals passed one after another.
class TerrainRivalTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    BuildPool({{"P0"}, {"P1"}, {"P2"}, {"P3"}, {"P4"}}, {{"P0", "P1", "P2", "P3", "P4"}});
    MakeController({0});
    track->ResetTerrain();
    panel = GameObject::create("panelHighScoreNow");
    GameObject::create("Avatar", &panel->transform())->addComponent<engine::Image>();
    name = GameObject::create("TextHighScore", &panel->transform())->addComponent<engine::Text>();
    Modules::panelHighScoreNow = panel;
    Modules::textHighScore = GameObject::create("textHighScore")->addComponent<engine::Text>();
    // Copies of this template are placed under contain. Its children carry the same names as those
    // of the panel, and LastEffectText finds the text by that name.
    GameObject* effect = GameObject::createTemplate("EffectAvatar");
    GameObject::create("Avatar", &effect->transform())->addComponent<engine::Image>();
    GameObject::create("TextHighScore", &effect->transform())->addComponent<engine::Text>();
    track->effectAvatar = effect;
    contain = GameObject::create("containEffectAvatar");
    track->containEffectAvatar = contain;
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0;  // the score is set by hand
  }
  // The score is set before the frame because the controller reads it there. Four calls make one
  // second, the life of an effect.
  void Frame(float score) {
    Modules::scorePlayer = score;
    engine::Loop::runFrame(0.25f);
  }
  // New effects are added at the end, so the last child is the newest; without any effect the text
  // is empty.
  std::string LastEffectText() const {
    const int n = contain->transform().childCount();
    if (n == 0) return "";
    return contain->transform().child(n - 1)->find("TextHighScore")->gameObject().getComponent<engine::Text>()->text;
  }
  GameObject* panel = nullptr;
  GameObject* contain = nullptr;
  engine::Text* name = nullptr;
};

TEST_F(TerrainRivalTest, PassingTheFirstOfTwoRivalsShowsTheSecondThenThePanelGoes) {
  // The next rival to pass stands last, here amy with 200, and totalScoreNow has to match that
  // entry. Names are stored in lower case and shown in capitals.
  Modules::fbHighScore = {500, 200};
  Modules::fbNameEnemy = {"bob", "amy"};
  Modules::fbAvatarEnemy = {"Null", "Null"};
  Modules::totalScoreNow = 200;
  name->text = "AMY";
  Frame(150);
  EXPECT_EQ(Modules::textHighScore->text, "50");
  // 201 passes amy: the effect shows the old name while panel and target already move on to bob,
  // so the next difference is 500 - 420 = 80.
  Frame(201);
  EXPECT_EQ(LastEffectText(), "AMY");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(name->text, "BOB");
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 500);
  EXPECT_EQ(Modules::fbHighScore.size(), 1u);
  Frame(420);
  EXPECT_EQ(Modules::textHighScore->text, "80");
  Frame(501);
  EXPECT_EQ(LastEffectText(), "BOB");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(Modules::fbHighScore.empty() && Modules::fbNameEnemy.empty() && Modules::fbAvatarEnemy.empty());
  // Each passed effect lasts a second.
  engine::Loop::runSeconds(1.1f);
  EXPECT_EQ(contain->transform().childCount(), 0);
}

// The rival lists stay empty, so the effect shows the text for language 3 instead of a name.
// Reaching the target is enough: 100 against 100 counts as passed.
TEST_F(TerrainRivalTest, WithNoRivalsTheTargetIsTheOwnBest) {
  Modules::indexLanguage = 3;
  Modules::totalScoreNow = 100;
  Frame(100);
  EXPECT_EQ(LastEffectText(), AllLanguages::playHighScore[3]);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TerrainRivalTest, PassedEffectsAndAvatarDownloadsAreThrottled) {
  // Both calls fall into the same moment, so the second one is dropped and a single effect
  // remains.
  track->CreateEffectAvatar(nullptr, "one");
  track->CreateEffectAvatar(nullptr, "two");
  EXPECT_EQ(contain->transform().childCount(), 1);
  const float first = track->oldTimeLoad;
  track->startRoutine(track->LoadImage("https://rivals.example/a.png"));
  const float started = track->oldTimeLoad;
  EXPECT_NE(started, first);
  // 0.1 s after the accepted download the next is refused, and oldTimeLoad keeps its value, so a
  // refused try does not prolong the wait. Nine more frames make 0.25 s, and the third is
  // accepted.
  engine::Loop::runFrames(6, 1.f / 60);  // 0.1 s
  track->startRoutine(track->LoadImage("https://rivals.example/b.png"));
  EXPECT_FLOAT_EQ(track->oldTimeLoad, started);
  engine::Loop::runFrames(9, 1.f / 60);
  track->startRoutine(track->LoadImage("https://rivals.example/c.png"));
  EXPECT_GT(track->oldTimeLoad, started);
}
