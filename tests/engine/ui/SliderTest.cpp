/*
 * Presses and swipes along a slider and checks its value, its change events and its fill. The
 * value follows from where the pointer lies between the bar's two ends. The fill shows it through
 * the right anchor of its rectangle, so the tests read anchorMax.x and not a width.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A 400-wide bar centred on the screen: x 40 is its left end, 440 its right.
class SliderTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* bar = imageWidget("Volume", {240, 400}, {400, 40});
    slider = bar->addComponent<Slider>();
    GameObject* fillArea = widget("Fill Area", {0, 0}, {0, 0}, &bar->transform());
    fillArea->getComponent<RectTransform>()->stretch();
    GameObject* fill = imageWidget("Fill", {0, 0}, {0, 0}, &fillArea->transform());
    fill->getComponent<RectTransform>()->stretch();
    slider->fillRect = fill->getComponent<RectTransform>();
    slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
  }

  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressSetsTheValueWhereThePointerIs) {
  Input::pushPointerDown(340, 400);  // three quarters along
  frame();
  // (340 - 40) / 400 = 0.75, in a range of 0 to 1.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(changes, std::vector<float>{0.75f});
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);
}

TEST_F(SliderTest, DragFollowsThePointerAndClampsAtTheEnds) {
  slider->minValue = 0;
  slider->maxValue = 100;
  slider->wholeNumbers = true;
  swipe({140, 400}, {600, 400}, 4);  // leaves the bar to the right
  EXPECT_EQ(slider->value(), 100.0f);
  ASSERT_GE(changes.size(), 2u);
  // The press at 140 is a quarter along, so 25 of 100. The swipe ends at 600, past the bar's end
  // at 440, which is held to 100.
  EXPECT_EQ(changes.front(), 25.0f);
  for (float v : changes) EXPECT_EQ(v, std::round(v));
}

TEST_F(SliderTest, SettingWithoutNotifyStaysQuietAndNonInteractableIgnoresPointers) {
  slider->setValueWithoutNotify(0.5f);
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);
  slider->setInteractable(false);
  // The bar's left end, which would set 0 if the slider still listened.
  tap({40, 400});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  slider->setValue(0.5f);
  EXPECT_TRUE(changes.empty()) << "no change, no event";
}

}  // namespace
}  // namespace engine
