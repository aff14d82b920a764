/*
 * Drives a scroll list with drags and swipes and reads back its position, velocity and clicks. The
 * position counts how far the content has moved up: 0 shows the top and 700 the bottom, which is
 * the 1000-tall content less the 300-tall view. The normalized position runs the other way, 1 at
 * the top and 0 at the bottom.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 300-tall viewport (y 250..550) over a 1000-tall list pinned at its top.
class ScrollListTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* view = imageWidget("Scroll", {240, 400}, {300, 300});
    view->addComponent<RectMask>();
    list = view->addComponent<ScrollList>();
    GameObject* content = GameObject::create("Content", &view->transform());
    auto* rect = content->addComponent<RectTransform>();
    // Anchors along the view's top edge and a top pivot line up both tops at position 0. A
    // sizeDelta x of 0 keeps the content as wide as the view.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 1000};
    list->content = rect;
    row = imageWidget("Row", {150, -50}, {300, 100}, &content->transform());
    // Anchored to the content's top-left corner, so (150, -50) puts the row at y 450..550 on the
    // screen.
    row->getComponent<RectTransform>()->anchorMin = row->getComponent<RectTransform>()->anchorMax = {0, 1};
    row->addComponent<Button>()->onClick.addListener([this] { ++rowClicks; });
    frame();
  }

  // Counts each frame as a sixtieth of a second, so run(0.2f) is about twelve frames.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) frame();
  }

  ScrollList* list = nullptr;
  GameObject* row = nullptr;
  int rowClicks = 0;
};

TEST_F(ScrollListTest, DragMovesTheContentAndTakesThePressFromARow) {
  Input::pushPointerDown(240, 500);  // on the first row
  frame();
  // The drag starts past the threshold, at 520; from there the content follows the finger.
  for (int y = 520; y <= 560; y += 20) {
    Input::pushPointerMove(240, static_cast<float>(y));
    frame();
  }
  EXPECT_NEAR(list->contentPosition(), 40, 0.01);
  EXPECT_TRUE(list->isDragging());
  Input::pushPointerUp(240, 560);
  frame();
  EXPECT_EQ(rowClicks, 0) << "a drag is not a click";
  // A glide left over from the release would carry the row on during the tap.
  list->stopMovement();
  // The row's centre rests at 500, so 490 plus the scroll stays inside it.
  tap({240, 490 + list->contentPosition()});
  EXPECT_EQ(rowClicks, 1) << "a tap on the moved row still clicks";
}

TEST_F(ScrollListTest, FlickGlidesOnAndSlowsToAStop) {
  swipe({240, 300}, {240, 540}, 6);  // fast: 40 per frame
  const float released = list->contentPosition();
  const float speed = list->velocity();
  EXPECT_GT(speed, 1000.0f);
  run(0.2f);
  EXPECT_GT(list->contentPosition(), released + 50) << "keeps gliding";
  EXPECT_LT(list->velocity(), speed) << "and slows down";
  run(6);
  EXPECT_EQ(list->velocity(), 0.0f);
  const float rest = list->contentPosition();
  run(0.5f);
  EXPECT_EQ(list->contentPosition(), rest);
  EXPECT_LE(rest, 700.01f) << "stops inside the content";
}

TEST_F(ScrollListTest, PulledPastTheTopSpringsBack) {
  // With no glide, the way back has to come from the spring.
  list->inertia = false;
  swipe({240, 500}, {240, 300}, 4);  // pulls the top of the list down into the view
  EXPECT_LT(list->contentPosition(), 0.0f);
  EXPECT_GT(list->contentPosition(), -200.0f) << "resists being pulled";
  run(1);
  EXPECT_NEAR(list->contentPosition(), 0, 0.5);
  EXPECT_NEAR(list->normalizedPosition(), 1, 1e-3);
}

TEST_F(ScrollListTest, ClampedStopsAtTheEnds) {
  list->movementType = ScrollMovement::Clamped;
  swipe({240, 300}, {240, 540}, 4);
  swipe({240, 300}, {240, 540}, 4);
  swipe({240, 300}, {240, 540}, 4);
  run(3);
  EXPECT_NEAR(list->contentPosition(), 700, 0.01) << "the bottom of the list meets the bottom of the view";
  EXPECT_NEAR(list->normalizedPosition(), 0, 1e-3);
  list->setNormalizedPosition(0.5f);
  // Half of the 700 range.
  EXPECT_NEAR(list->contentPosition(), 350, 0.01);
}

TEST_F(ScrollListTest, RowsOutsideTheViewportCatchNothing) {
  list->setContentPosition(200);  // the first row now sits above the view, at y 650..750
  frame();
  // Inside the row's rectangle but above the view's top edge at 550, so only the viewport can stop
  // this tap.
  tap({240, 700});
  EXPECT_EQ(rowClicks, 0);
}

}  // namespace
}  // namespace engine
