// The window's size from the display's usable area: the game's portrait
// proportions, as large as fits.
#include <gtest/gtest.h>

#include "engine/render/WindowFit.h"

namespace engine {
namespace {

struct FitCase {
  const char* name;
  glm::ivec2 area, expected;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheProportionsAndFits) {
  // The tighter side decides and the other follows, rounded down: 740 high gives 740 * 480 / 800 =
  // 444 wide, and 400 wide gives 400 * 800 / 480 = 666.67, so 666 high.
  const glm::ivec2 got = WindowFit::Largest({480, 800}, GetParam().area);
  EXPECT_EQ(got, GetParam().expected) << GetParam().name;
  // A side of 0 means the area is unknown and the wanted 480 x 800 comes back whole, so an upper
  // bound is checked only for positive sides.
  if (GetParam().area.x > 0) {
    EXPECT_LE(got.x, GetParam().area.x);
  }
  if (GetParam().area.y > 0) {
    EXPECT_LE(got.y, GetParam().area.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Render, Fit,
                         ::testing::Values(FitCase{"laptop_1366x768_less_panel", {1366, 740}, {444, 740}},
                                           FitCase{"full_hd_less_title_bar", {1920, 1040}, {624, 1040}},
                                           FitCase{"narrow_and_tall", {400, 2000}, {400, 666}},
                                           FitCase{"exact", {480, 800}, {480, 800}},
                                           FitCase{"no_area_known", {0, 0}, {480, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
