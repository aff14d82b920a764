/*
 * Plays named clips on a hero whose spine bone hangs below its hips, and reads the spine's x
 * position to see which clip moved it and how far. Most clips slide that bone in a straight line,
 * so the expected x follows directly from the time played. The tests register clips with a wrap
 * mode and layer, start them, run the loop in fixed steps and then check the pose and what still
 * counts as playing. TearDown resets the static time scale, which the pause test sets to 0.
 */
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class StepCounter : public Component {
 public:
  // Appends its argument, so the string records the order of the calls as well as their number.
  void FootDown(const std::string& foot) { feet += foot; }
  const MethodTable* methods() const override {
    static const auto table = MethodTable::of<StepCounter>({{"FootDown", &StepCounter::FootDown}});
    return &table;
  }
  std::string feet;
};

// A clip moving the bone "Hips/Spine" along x from `from` to `to` in one second.
AnimationClipPtr slide(const char* name, float from, float to, float seconds = 1.0f) {
  auto c = std::make_shared<AnimationClip>(name);
  c->position("Hips/Spine", {{0.0f, {from, 0, 0}}, {seconds, {to, 0, 0}}});
  return c;
}

class ClipPlayerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hero = GameObject::create("Hero");
    GameObject* hips = GameObject::create("Hips", &hero->transform());
    spine = &GameObject::create("Spine", &hips->transform())->transform();
    // The player sits on the hero, so clip paths begin with the child's name: "Hips/Spine".
    player = hero->addComponent<ClipPlayer>();
  }
  void TearDown() override {
    Time::setTimeScale(1.0f);
    EngineTest::TearDown();
  }
  float spineX() const { return spine->localPosition().x; }

  GameObject* hero = nullptr;
  Transform* spine = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, OnceLoopAndClampDecideWhenAClipStopsPlaying) {
  // The x values follow from speed and time: looping for 2.5 s leaves 0.5 s into the third lap, so
  // x is 5. ClampForever holds the last pose and still counts as playing, while Once stops there.
  struct Case {
    WrapMode wrap;
    float speed;
    float seconds;
    bool playing;
    float x;
  } cases[] = {
      {WrapMode::Once, 1.0f, 0.5f, true, 5.0f},
      {WrapMode::Once, 1.0f, 1.2f, false, 10.0f},  // the last pose stays
      {WrapMode::Once, 2.0f, 0.6f, false, 10.0f},
      {WrapMode::Loop, 1.0f, 2.5f, true, 5.0f},
      {WrapMode::ClampForever, 1.0f, 3.0f, true, 10.0f},
  };
  for (const Case& c : cases) {
    // Each round adds its clip under the same name, so the new wrap mode has to take the place of
    // the previous one.
    player->addClip(slide("Run", 0, 10), c.wrap);
    player->setSpeed("Run", c.speed);
    player->play("Run");
    Loop::runSeconds(c.seconds, 0.1f);
    EXPECT_EQ(player->isPlaying("Run"), c.playing) << static_cast<int>(c.wrap) << " " << c.seconds;
    EXPECT_EQ(player->isPlaying(), c.playing);
    EXPECT_NEAR(spineX(), c.x, 1e-3f) << static_cast<int>(c.wrap) << " " << c.seconds;
    player->stop();
  }
}

TEST_F(ClipPlayerTest, PlayStopsTheOtherClipsOfItsLayerOnly) {
  player->addClip(slide("Run", 0, 1), WrapMode::Loop);
  player->addClip(slide("Jump", 0, 1));
  // The last argument is the layer. Run and Jump share the default one, so starting Jump stops Run
  // but leaves Wave alone.
  player->addClip(slide("Wave", 0, 1), WrapMode::Loop, 1);
  player->play("Run");
  player->play("Wave");
  player->play("Jump");
  EXPECT_FALSE(player->isPlaying("Run"));
  EXPECT_TRUE(player->isPlaying("Jump"));
  EXPECT_TRUE(player->isPlaying("Wave"));
}

TEST_F(ClipPlayerTest, AHigherLayerOverridesTheBonesItAnimates) {
  player->addClip(slide("Run", 0, 0), WrapMode::Loop);
  // Both keys are 7, so the bone's x shows which layer won, whatever the time in the clip.
  player->addClip(slide("Wave", 7, 7), WrapMode::Loop, 1);
  player->play("Run");
  player->play("Wave");
  Loop::runFrame(0.1f);
  EXPECT_NEAR(spineX(), 7.0f, 1e-4f);
  player->stop("Wave");
  Loop::runFrame(0.1f);
  EXPECT_NEAR(spineX(), 0.0f, 1e-4f);
}

TEST_F(ClipPlayerTest, PlayingAPlayingClipGoesOnAndRewindRestartsIt) {
  player->addClip(slide("Run", 0, 10), WrapMode::Loop);
  player->play("Run");
  Loop::runSeconds(0.5f, 0.1f);
  // A second play() must not start over: 0.5 s + 0.1 s gives x = 6, whereas after the rewind 0.1 s
  // gives x = 1.
  player->play("Run");
  Loop::runFrame(0.1f);
  EXPECT_NEAR(spineX(), 6.0f, 1e-3f);
  player->rewind("Run");
  Loop::runFrame(0.1f);
  EXPECT_NEAR(spineX(), 1.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, CrossFadeBlendsThenStopsTheOldClip) {
  player->addClip(slide("Run", 0, 0), WrapMode::Loop);
  player->addClip(slide("Roll", 10, 10), WrapMode::Loop);
  player->play("Run");
  player->crossFade("Roll", 0.4f);
  // 0.2 s of the 0.4 s fade weighs both clips equally: 0.5 * 0 + 0.5 * 10 = 5. Three more frames
  // bring the time to 0.5 s, past the end of the fade.
  Loop::runFrames(2, 0.1f);
  EXPECT_NEAR(spineX(), 5.0f, 1e-3f) << "half way through the fade";
  EXPECT_TRUE(player->isPlaying("Run"));
  Loop::runFrames(3, 0.1f);
  EXPECT_NEAR(spineX(), 10.0f, 1e-3f);
  EXPECT_FALSE(player->isPlaying("Run"));
}

TEST_F(ClipPlayerTest, BonesHoldStillWhileTheGameIsPaused) {
  player->addClip(slide("Run", 0, 10), WrapMode::Loop);
  player->play("Run");
  Loop::runFrames(3, 0.1f);
  Time::setTimeScale(0.0f);
  Loop::runFrames(5, 0.1f);
  EXPECT_NEAR(spineX(), 3.0f, 1e-3f);
  EXPECT_TRUE(player->isPlaying("Run"));
}

TEST_F(ClipPlayerTest, EventsReachTheObjectEachLap) {
  auto* counter = hero->addComponent<StepCounter>();
  auto walk = std::make_shared<AnimationClip>("Walk");
  // The last event is at 0.75 s, so the length is set by hand to make a lap last one second. Two
  // seconds then hold two laps, and the 0.1 s frames step over the event times instead of landing
  // on them.
  walk->event(0.25f, "FootDown", "L").event(0.75f, "FootDown", "R").setLength(1.0f);
  player->addClip(walk, WrapMode::Loop);
  player->play("Walk");
  Loop::runSeconds(2.0f, 0.1f);
  EXPECT_EQ(counter->feet, "LRLR");
}

TEST_F(ClipPlayerTest, LengthsAndMissingClips) {
  player->addClip(slide("Run", 0, 1, 2.5f));
  EXPECT_FLOAT_EQ(player->length("Run"), 2.5f);
  // An unknown name gives length 0, and play() answers false with a log line that names the clip.
  EXPECT_FLOAT_EQ(player->length("Fly"), 0.0f);
  LogCapture capture;
  EXPECT_FALSE(player->play("Fly"));
  EXPECT_TRUE(capture.contains("\"Fly\""));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, AMissingBoneIsSkippedWithOneLogLine) {
  LogCapture capture;
  auto broken = std::make_shared<AnimationClip>("Broken");
  broken->position("Hips/Tail", {{0.0f, {1, 0, 0}}, {1.0f, {2, 0, 0}}});
  broken->position("Hips/Spine", {{0.0f, {1, 0, 0}}, {1.0f, {2, 0, 0}}});
  player->addClip(broken, WrapMode::Loop);
  player->play("Broken");
  // Rewinding and playing again must not repeat the message about the missing bone. The track for
  // the existing bone still works: half way from 1 to 2 is 1.5.
  player->rewind("Broken");
  player->play("Broken");
  Loop::runFrame(0.5f);
  EXPECT_NEAR(spineX(), 1.5f, 1e-4f);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const std::string& l) { return l.find("Hips/Tail") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace engine
