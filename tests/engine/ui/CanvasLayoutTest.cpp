/*
 * Checks how a canvas picks its scale for a screen, and how anchors, pivots, scale and rotation
 * turn into screen corners. The scaling cases ask a bare Canvas directly; the rectangle cases
 * build widgets, run a frame to lay them out and then read the corners in pixels.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScaleCase {
  glm::ivec2 screen;
  CanvasScaleMode mode;
  float scale;
  glm::vec2 area;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, FitsTheReferenceLayoutToTheScreen) {
  Canvas canvas;
  canvas.scaleMode = GetParam().mode;
  EXPECT_NEAR(canvas.scaleFor(GetParam().screen), GetParam().scale, 1e-4);
  const UiRect area = canvas.areaFor(GetParam().screen);
  EXPECT_NEAR(area.size().x, GetParam().area.x, 0.01);
  EXPECT_NEAR(area.size().y, GetParam().area.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling,
                         ::testing::Values(ScaleCase{{480, 800}, CanvasScaleMode::Fit, 1, {480, 800}},
                                           // A tall phone: the width fits, the extra height is extra room.
                                           ScaleCase{{1080, 2340}, CanvasScaleMode::Fit, 2.25f, {480, 1040}},
                                           // A wide window: the height fits, nothing is cut off the sides.
                                           ScaleCase{{1280, 800}, CanvasScaleMode::Fit, 1, {1280, 800}},
                                           ScaleCase{
                                               {1080, 2340}, CanvasScaleMode::MatchHeight, 2.925f, {369.23f, 800}},
                                           ScaleCase{{1280, 800}, CanvasScaleMode::MatchWidth, 2.6667f, {480, 300}}));

class RectLayout : public test::UiFixture {};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
  Input::setScreenSize(960, 1600);  // scale 2
  GameObject* panel = widget("Panel", {0, 0}, {0, 0});
  auto* panelRect = panel->getComponent<RectTransform>();
  panelRect->stretch({20, 40}, {20, 40});  // the whole canvas inset: 440 x 720 at (20, 40)
  GameObject* badge = widget("Badge", {0, 0}, {0, 0}, &panel->transform());
  badge->getComponent<RectTransform>()->place({1, 1}, {100, 50}, {-10, -10});  // top-right corner
  frame();

  const auto panelCorners = panelRect->screenCorners();
  EXPECT_EQ(panelCorners[0], glm::vec2(40, 80));
  EXPECT_EQ(panelCorners[2], glm::vec2(920, 1520));
  const auto badgeCorners = badge->getComponent<RectTransform>()->screenCorners();
  // The badge's top-right corner sits 10 units in from the panel's, which is 20 pixels at scale 2.
  EXPECT_EQ(badgeCorners[2], glm::vec2(920 - 20, 1520 - 20));
  // The size of 100 x 50 becomes 200 x 100 pixels, measured back from (900, 1500).
  EXPECT_EQ(badgeCorners[0], glm::vec2(900 - 200, 1500 - 100));
}

TEST_F(RectLayout, ScaleAndTurnApplyAboutThePivot) {
  GameObject* box = widget("Box", {240, 400}, {100, 40});
  box->transform().setLocalScale({2, 2, 1});
  frame();
  auto* rect = box->getComponent<RectTransform>();
  EXPECT_EQ(rect->screenCorners()[0], glm::vec2(140, 360));
  // Outside the unscaled box, which ends at (290, 420), but inside the doubled one, which ends at
  // (340, 440).
  EXPECT_TRUE(rect->containsScreenPoint({335, 435}));

  box->transform().setLocalScale({1, 1, 1});
  box->transform().setLocalEulerAngles({0, 0, 90});
  frame();
  // The corner lies at (-50, -20) from the centre; a quarter turn makes that (20, -50).
  const glm::vec2 corner = rect->screenCorners()[0];  // bottom-left turns to bottom-right
  EXPECT_NEAR(corner.x, 260, 1e-3);
  EXPECT_NEAR(corner.y, 350, 1e-3);
}

TEST_F(RectLayout, ObjectWithoutRectInheritsItsParentsRectangle) {
  GameObject* panel = widget("Panel", {240, 400}, {200, 100});
  GameObject* group = GameObject::create("Group", &panel->transform());
  group->transform().setLocalPosition({10, 0, 0});
  GameObject* fill = GameObject::create("Fill", &group->transform());
  auto* rect = fill->addComponent<RectTransform>();
  rect->stretch();
  frame();
  // The panel's corner is at (140, 350), and the group between them shifts it right by 10.
  EXPECT_EQ(rect->screenCorners()[0], glm::vec2(150, 350));
}

}  // namespace
}  // namespace engine
