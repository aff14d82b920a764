// Lane changes, buffered swipes, the side-wall bump and leaving the track.
#include <gtest/gtest.h>

#include "HeroStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace {

// Sends swipes to the hero and checks the lane he ends in, what happens to a swipe that comes too
// early, and what stops him at the edge. Lanes are numbered -1, 0 and 1 and lie 5 apart in x; a
// change counts as finished when doneMoveLeftRight is set. HeroLanes starts a run and turns
// letters into swipes, so that tables can hold them. The tutorial tests add a hint panel and go
// through the four swipes, letting him settle between steps because a swipe during a lane change
// may be buffered.
class HeroLanes : public HeroStage {
 protected:
  void SetUp() override {
    HeroStage::SetUp();
    StartRun();
  }
  // Letters other than these four do nothing.
  void Send(char swipe) {
    switch (swipe) {
      case 'L': hero->MoveLeft(true); break;
      case 'R': hero->MoveRight(true); break;
      case 'U': hero->MoveUp(true); break;
      case 'D': hero->MoveDown(true); break;
    }
  }
};

TEST_F(HeroLanes, SwipeLeftArrivesExactlyInTheLeftLaneWithinAFifthOfASecond) {
  hero->MoveLeft(true);
  int frames = 0;
  // Capped at 60 frames, so a lane change that never finishes fails the checks and does not hang
  // the test.
  while (!hero->doneMoveLeftRight && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(Pos().x, -5.f);
  EXPECT_EQ(Pos().z, 0.f);
  EXPECT_EQ(hero->numberLaneOld, -1);
  EXPECT_EQ(hero->numberLaneNew, -1);
  // The point he left from has moved along with him, to the lane he has reached.
  EXPECT_EQ(hero->GetOldPoint().x, -5.f);
  EXPECT_GE(frames * kFrame, 0.15f);
  EXPECT_LE(frames * kFrame, 0.2f);
}

struct BufferCase {
  const char* name;
  char first, second;
  int lane;  // where he ends
  bool jumped;
  bool buffered;  // the second swipe waits for the lane change
};

class BufferedSwipe : public HeroLanes, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(BufferedSwipe, IsCarriedOutWhenTheLaneChangeCompletes) {
  const BufferCase& c = GetParam();
  Send(c.first);
  // A lane change takes at least 0.15 s, or nine frames, so after three the second swipe arrives
  // in the middle of it.
  Frames(3);
  ASSERT_TRUE(hero->mesStartMove) << c.name;
  Send(c.second);
  EXPECT_EQ(hero->addMoreMove != 0, c.buffered) << c.name;
  bool jumped = false;
  RunUntil([&] {
    // Remembered here because mesStartJump may be cleared again before the wait ends.
    jumped = jumped || hero->mesStartJump;
    // For a case with a jump, reaching the lane is not enough: the jump must also have begun and
    // he must be down again.
    return Running() && hero->numberLaneOld == c.lane && Pos().y < 0.05f && (!c.jumped || jumped);
  });
  // Gives a swipe that should have been dropped the time to show itself as another move.
  Frames(30);
  EXPECT_EQ(hero->numberLaneOld, c.lane) << c.name;
  EXPECT_EQ(Pos().x, c.lane * 5.f) << c.name;
  EXPECT_EQ(jumped, c.jumped) << c.name;
  EXPECT_EQ(Modules::distanceEnemy, 2) << c.name << ": a buffered swipe never bumps the wall";
}

INSTANTIATE_TEST_SUITE_P(Hero, BufferedSwipe,
                         ::testing::Values(BufferCase{"left then right", 'L', 'R', 0, false, true},
                                           // The buffered left is dropped in the outer lane: no wall bump.
                                           BufferCase{"left then left", 'L', 'L', -1, false, true},
                                           // A jump needs no finished lane change: it starts at once.
                                           BufferCase{"right then up", 'R', 'U', 1, true, false}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may not contain spaces, so "left then right" becomes
                           // left_then_right.
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(HeroLanes, EdgeSwipeBumpsTheSideWallStumblesAndBouncesBack) {
  hero->MoveLeft(true);
  RunUntil([&] { return hero->doneMoveLeftRight; });
  hero->MoveLeft(true);
  float leftmost = 0;
  bool bounced = false;
  RunUntil([&] {
    leftmost = std::min(leftmost, Pos().x);
    // doneBackHero may already be set before the bounce, so the wait also asks that the bounce was
    // seen to start.
    bounced = bounced || hero->mesStartBack;
    return bounced && hero->doneBackHero;
  });
  // He leaves the lane at -5 and is stopped between -7 and -8, short of where another lane would
  // be at -10.
  EXPECT_LT(leftmost, -7.f);
  EXPECT_GT(leftmost, -8.f) << "the wall stops him";
  EXPECT_EQ(hero->typeCollider, TypeCollider::left);
  EXPECT_EQ(Pos().x, -5.f);
  EXPECT_EQ(hero->numberLaneOld, -1);
  EXPECT_EQ(Modules::distanceEnemy, 1) << "the bump is a stumble";
  EXPECT_EQ(Modules::speedAddMoreUse, 1) << "the slow-down ends with the bounce";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // Which way he looks is left open; either clip will do.
  EXPECT_EQ(hero->mesAniRunNow == TypeAniRun::seeSideLeft || hero->mesAniRunNow == TypeAniRun::seeSideRight, true);
}

struct Refusal {
  const char* name;
  std::function<void()> set;
};

class EdgeRefusal : public HeroLanes, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EdgeRefusal, KeepsTheHeroInTheOuterLane) {
  hero->MoveRight(true);
  RunUntil([&] { return hero->doneMoveLeftRight; });
  // Set only after he is in the outer lane, so the first swipe is an ordinary one and the second
  // alone is refused.
  GetParam().set();
  hero->MoveRight(true);
  EXPECT_FALSE(hero->mesStartMove) << GetParam().name;
  // Half a second is longer than a lane change, so a move that began late would show in x.
  Frames(30);
  EXPECT_EQ(Pos().x, 5.f) << GetParam().name;
  EXPECT_EQ(hero->numberLaneNew, 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Hero, EdgeRefusal,
                         ::testing::Values(Refusal{"tutorial", [] { Modules::gameGuide = "YES"; }},
                                           Refusal{"bonus_road", [] { Modules::useBonus = true; }},
                                           Refusal{"trampoline", [] { Modules::useJumper = true; }},
                                           Refusal{"jetpack", [] { Modules::useRocket = true; }},
                                           Refusal{"hoverbike", [] { Modules::useCable = true; }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LostCase {
  glm::vec3 at;
  bool over;
};

class LeavingTheTrack : public HeroLanes, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LeavingTheTrack, EndsTheRunOnlyPastTheLimits) {
  // A number of coins other than 0, so that banking them changes the total.
  Modules::coinPlayer = 7;
  heroObject->transform().setPosition(GetParam().at);
  Frames(1);
  EXPECT_EQ(Modules::statusGame == StatusGame::over, GetParam().over);
  // Straight to game over, no save-me offer: the run's coins are banked.
  EXPECT_EQ(Modules::totalCoin, GetParam().over ? 7 : 0);
  EXPECT_EQ(Modules::showScorePlay, GetParam().over);
}

// Exactly 10 to either side still counts as on the track and 10.05 does not, so the limit itself
// belongs to the track.
INSTANTIATE_TEST_SUITE_P(Hero, LeavingTheTrack,
                         ::testing::Values(LostCase{{10, 0, 0}, false}, LostCase{{-10, 0, 0}, false},
                                           LostCase{{10.05f, 0, 0}, true}, LostCase{{-10.05f, 0, 0}, true},
                                           LostCase{{0, -50.5f, 0}, true}));

}  // namespace

namespace {

// The tutorial walks through the four swipes in order, one hint at a time.
class Tutorial : public HeroLanes {
 protected:
  engine::Text* text = nullptr;
  engine::GameObject* arrow = nullptr;
  void SetUp() override {
    HeroLanes::SetUp();
    // Set after the run has started, and the step counter is put at the first swipe.
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    engine::GameObject* panel = engine::GameObject::create("panelGameGuide");
    text = engine::GameObject::create("TextGuide", &panel->transform())->addComponent<engine::Text>();
    arrow = engine::GameObject::create("ArrowGuide", &panel->transform());
    // The game reaches the text and the arrow through this panel, so both are made as its
    // children.
    Modules::panelGameGuide = panel;
  }
  void Settle() {
    RunUntil([&] { return Running() && Pos().y < 0.05f; });
    // The extra half second lets a lane change finish, so the next swipe is carried out at once
    // and not buffered.
    Frames(30);
  }
};

TEST_F(Tutorial, AdvancesOnlyOnTheSwipeItAsksFor) {
  hero->MoveRight(true);  // the wrong kind: carried out, no step
  Settle();
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_EQ(Pos().x, 5.f);
  struct Step {
    char swipe;
    int step;
    const LanguageText& hint;
    float arrowZ;
  };
  // Hint and arrow belong to the swipe that comes next: after the left swipe the step is 1 and the
  // text asks for right, with the arrow at 180. He starts this loop in lane 1, goes to 0 and back
  // to 1, so no swipe leads off the edge.
  for (const Step& s : {Step{'L', 1, AllLanguages::playSwipeRight, 180}, Step{'R', 2, AllLanguages::playSwipeUp, 270},
                        Step{'U', 3, AllLanguages::playSwipeDown, 90}}) {
    Send(s.swipe);
    EXPECT_EQ(Modules::stepGuide, s.step);
    EXPECT_EQ(text->text, s.hint[Modules::indexLanguage]);
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, s.arrowZ, 1e-3f);
    Settle();
  }
  // The last swipe leads to a hint about the hoverboard. No direction is asked for any more, so
  // the arrow is hidden.
  Send('D');
  EXPECT_EQ(Modules::stepGuide, 4);
  EXPECT_EQ(text->text, AllLanguages::playUseHoverboard[Modules::indexLanguage]);
  EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
