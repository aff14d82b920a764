// The real game, headless: the hoverboard comes off, by its time or by a
// crash, and Max goes back to running in the plain style (or finishes the
// jump or roll he is in first) instead of keeping the board's stance. The
// ride must be long enough for him to touch the ground of a new segment on
// the way, since every touch used to cost the clip its kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TrackGame.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "game/content/track/TrackDataReader.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/state/Modules.h"

namespace {

constexpr float kFrame = 1.f / 60;

void Frames(int n) { engine::Loop::runFrames(n, kFrame); }

bool RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
  return done();
}

void PressKey(engine::Key key) {
  engine::Input::pushKey(key, true);
  Frames(1);
  engine::Input::pushKey(key, false);
  Frames(1);
}

// Two taps in the middle of the run's input area, as a finger gives them.
void DoubleTap() {
  for (int i = 0; i < 2; ++i) {
    engine::Input::pushPointerDown(240, 400);
    Frames(1);
    engine::Input::pushPointerUp(240, 400);
    Frames(3);
  }
}

HeroController& Hero() { return *TrackGame::Hero(); }

bool Plays(const HeroClip& clip) {
  engine::ClipPlayer* player = Hero().aniHero.get();
  return clip && player && player->isPlaying(clip->name());
}

// What the player sees of him: the plain running loop, and the state that
// says so, so the next power-up picks the right style too.
bool RunsPlain() {
  const HeroController& h = Hero();
  return h.typeAniRun == TypeAniRun::runNormal && h.mesAniRunNow == TypeAniRun::runNormal &&
         h.statusHero == StatusHero::run && Plays(h.aniRunNormal);
}

std::string Showing() {
  const HeroController& h = Hero();
  std::string out = "style " + std::to_string(static_cast<int>(h.typeAniRun)) + ", clip kind " +
                    std::to_string(static_cast<int>(h.mesAniRunNow)) + ", playing:";
  for (const HeroClip& c : {h.aniRunNormal, h.aniRunSkis, h.aniCallSkis})
    if (Plays(c)) out += " " + c->name();
  return out;
}

// A long straight road, with what the case puts on its second segment.
TrackData Road(const std::string& objects) {
  std::string theme = R"({"name": "Road", "segments": [{"code": "R0"}, {"code": "R1", "objects": [)" + objects +
                      R"(]}, {"code": "R2"}, {"code": "R3"}, {"code": "R4"}, {"code": "R5"}],
      "sequence": ["R0", "R1", "R2", "R3", "R4", "R5"]})";
  return TrackDataReader::ReadTexts(R"({
      "values": {"numEditSpeed": 16},
      "barriers": {"hurdle": {"model": "hurdle", "pass": "jump", "size": [3.4, 1.1, 0.5], "typeFalling": "front"}},
      "themes": ["road.json"]})",
                                    {{"road.json", theme}});
}

class HoverboardEnd : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }

  // Rides until the board's bar is `stepsLeft` physics steps from empty.
  static bool RideUntilLeft(int stepsLeft) {
    return RunUntil(
        [&] {
          PanelShowUseItem* panel = PanelShowUseItem::Find(TypeItems::hoverboard);
          return panel && panel->totalTime - panel->runTimeCool <= stepsLeft;
        },
        60 * 30);
  }
};

TEST_F(HoverboardEnd, TheTutorialsBoardRunsOutAndMaxRunsOnUnderTheNextHint) {
  TrackGame::StartWithLoading(7);
  ASSERT_EQ(Modules::gameGuide, "YES");
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  for (engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down}) {
    Frames(150);
    PressKey(key);
  }
  Frames(120);
  ASSERT_EQ(Modules::stepGuide, 4) << "the board's lesson is next";
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis);
  ASSERT_TRUE(RunUntil([] { return Hero().mesAniRunNow == TypeAniRun::runSkis; }, 120)) << Showing();

  ASSERT_TRUE(RunUntil([] { return !Modules::useSkis; }, 60 * 30)) << "the tutorial's board runs out";
  Frames(1);
  EXPECT_TRUE(RunsPlain()) << Showing();
  EXPECT_EQ(Modules::stepGuide, 5);
  Frames(60);
  EXPECT_TRUE(RunsPlain()) << "and keeps running: " << Showing();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The board runs out while he is doing something; what he does then.
struct EndCase {
  const char* name;
  engine::Key move;   // pressed just before the end; Unknown for none
  int stepsLeft;      // physics steps of the bar left at the press
  TypeAniRun during;  // the clip kind the board's end meets
};

class HoverboardRunsOut : public HoverboardEnd, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HoverboardRunsOut, MaxFinishesWhatHeDoesAndRunsPlain) {
  const EndCase& c = GetParam();
  static const TrackData road = Road("");
  TrackGame::StartOn(road, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  Modules::timeUseSkis = {6, 6};  // a few segment seams under the board
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis);
  ASSERT_TRUE(RideUntilLeft(c.stepsLeft));
  if (c.move != engine::Key::Unknown) PressKey(c.move);
  ASSERT_TRUE(RunUntil([] { return !Modules::useSkis; }, 120));
  EXPECT_EQ(Hero().mesAniRunNow, c.during) << "the end comes in the middle of it";
  EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runNormal) << "the next clip is a plain one";
  EXPECT_TRUE(RunUntil(RunsPlain, 90)) << Showing();
  Frames(60);
  EXPECT_TRUE(RunsPlain()) << "and stays so: " << Showing();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

INSTANTIATE_TEST_SUITE_P(Track, HoverboardRunsOut,
                         ::testing::Values(EndCase{"running", engine::Key::Unknown, 1, TypeAniRun::runNormal},
                                           EndCase{"in_a_jump", engine::Key::Up, 8, TypeAniRun::jumpSkis},
                                           EndCase{"in_a_roll", engine::Key::Down, 8, TypeAniRun::downSkis}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverboardEnd, ACrashOnTheBoardTakesItAndMaxRunsOn) {
  static const TrackData road = Road(R"({"barrier": "hurdle", "lane": 0, "z": 0})");
  TrackGame::StartOn(road, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  DoubleTap();
  ASSERT_TRUE(Modules::useSkis);
  ASSERT_TRUE(RunUntil([] { return Hero().mesAniRunNow == TypeAniRun::runSkis; }, 120));
  ASSERT_TRUE(RunUntil([] { return !Modules::useSkis; }, 60 * 10)) << "straight into the hurdle";
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the board took the crash";
  Frames(1);
  EXPECT_TRUE(RunsPlain()) << Showing();
  Frames(60);
  EXPECT_TRUE(RunsPlain()) << "and keeps running: " << Showing();
}

}  // namespace
