// The kit buttons' press bounce at the frame rates players have: it sinks
// while held and settles back, never swelling, however slow the frames.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/ScreenKit.h"
#include "tests/support/EngineTest.h"

namespace {

// The parameter is the length of one frame in seconds, so every value in the list at the bottom
// runs the same press at another frame rate.
class PressBounceAt : public engine::testing::EngineTest, public ::testing::WithParamInterface<float> {};

TEST_P(PressBounceAt, SinksWhileHeldAndSettlesWithoutSwelling) {
  const float frame = GetParam();
  engine::Input::setScreenSize(480, 800);
  engine::GameObject* canvas = engine::GameObject::create("Canvas");
  canvas->addComponent<engine::Canvas>();
  canvas->addComponent<engine::RectTransform>()->stretch();
  engine::Button* button = ScreenKit::KitButton("Button", &canvas->transform(), {{0.5f, 0.5f}, {200, 80}, {0, 0}},
                                                ScreenKit::Colors::Go(), "Go");
  engine::Loop::runFrame(frame);
  // Both start at the rest scale of 1 and are never reset, so the later checks on them cover the
  // hold and the release together.
  float lowest = 1, highest = 1;
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Loop::runFrame(frame);
      const float s = button->transform().localScale().x;
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
  };
  // The middle of the 480 by 800 screen, where the centred button lies.
  engine::Input::pushPointerDown(240, 400);
  // Half a second of holding at any rate: 30 frames at 60 a second, but 7 at 15 a second, as the
  // cast cuts 7.5 down.
  watch(static_cast<int>(0.5f / frame));
  EXPECT_LT(lowest, 0.97f) << "it sinks while held";
  engine::Input::pushPointerUp(240, 400);
  watch(static_cast<int>(1.f / frame));
  EXPECT_GT(lowest, 0.8f);
  EXPECT_LT(highest, 1.15f) << "a little bounce, no more";
  EXPECT_NEAR(button->transform().localScale().x, 1, 0.01f) << "and back at rest";
}

INSTANTIATE_TEST_SUITE_P(Frames, PressBounceAt, ::testing::Values(1.f / 120, 1.f / 60, 1.f / 30, 1.f / 24, 1.f / 15));

}  // namespace
