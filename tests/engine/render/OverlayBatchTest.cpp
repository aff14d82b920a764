/*
 * Checks how an OverlayBatch turns rectangles and a stack of scissors into vertices and draw
 * commands. Each test drives the fixture's own fresh batch, then reads back its commands, vertices
 * or quad count. No backend takes part, so the recorded lists are the whole result.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class OverlayBatchTest : public ::testing::Test {
 protected:
  void rect(const Texture* t = nullptr) { overlay.addRect({{0, 0}, {10, 10}}, Color{}, t); }

  OverlayBatch overlay;
  Texture atlas{64, 64, TextureFormat::R8};
  Texture icon{8, 8};
};

// Merging looks only at the last command, so coming back to the atlas after the icon opens a new
// one. The push and the pop each change the clip and split again, which makes five commands from
// six quads. Command 2 starts at quad 3, behind two atlas quads and one icon.
TEST_F(OverlayBatchTest, ConsecutiveQuadsWithTheSameTextureAndClipShareACommand) {
  rect(&atlas);
  rect(&atlas);
  rect(&icon);
  rect(&atlas);
  overlay.pushScissor({{0, 0}, {100, 100}});
  rect(&atlas);
  overlay.popScissor();
  rect(&atlas);
  const auto& cmds = overlay.commands();
  ASSERT_EQ(cmds.size(), 5u);
  EXPECT_EQ(cmds[0].quadCount, 2u);
  EXPECT_EQ(cmds[1].texture, &icon);
  EXPECT_EQ(cmds[2].firstQuad, 3u);
  EXPECT_TRUE(cmds[3].scissored);
  EXPECT_FALSE(cmds[4].scissored);
  EXPECT_EQ(overlay.quadCount(), 6u);
}

TEST_F(OverlayBatchTest, NestedScissorsIntersectAndEmptyOnesDrawNothing) {
  overlay.pushScissor({{0, 0}, {100, 200}});
  overlay.pushScissor({{50, 150}, {300, 300}});
  rect();
  // The overlap of x 0..100 with 50..300 and of y 0..200 with 150..300.
  EXPECT_EQ(overlay.commands().back().scissor, (ScreenRect{{50, 150}, {100, 200}}));
  // This clip misses the current one entirely, so the next rect adds no quad.
  overlay.pushScissor({{500, 500}, {600, 600}});
  rect();
  EXPECT_EQ(overlay.quadCount(), 1u);
}

TEST_F(OverlayBatchTest, RectsMapPicturesUprightFromTheBottomLeftOrigin) {
  overlay.addRect({{10, 20}, {30, 60}}, Color{1, 0, 0, 0.5f}, &icon);
  const auto& v = overlay.vertices();
  ASSERT_EQ(v.size(), 4u);
  // Bottom-left corner on screen shows the picture's bottom-left (v = 1).
  EXPECT_EQ(v[0].position, glm::vec2(10, 20));
  EXPECT_EQ(v[0].uv, glm::vec2(0, 1));
  EXPECT_EQ(v[2].position, glm::vec2(30, 60));
  EXPECT_EQ(v[2].uv, glm::vec2(1, 0));
  // Alpha 0.5 × 255 = 127.5 is rounded up to 128.
  EXPECT_EQ(v[0].color, glm::u8vec4(255, 0, 0, 128));
}

TEST_F(OverlayBatchTest, UnbalancedPopIsLoggedAndHarmless) {
  LogCapture log;
  overlay.popScissor();
  EXPECT_TRUE(log.contains("popScissor"));
  rect();
  EXPECT_FALSE(overlay.commands().back().scissored);
}

TEST_F(OverlayBatchTest, ClearForgetsQuadsAndScissors) {
  overlay.pushScissor({{0, 0}, {1, 1}});
  rect();
  overlay.clear();
  rect();
  EXPECT_EQ(overlay.quadCount(), 1u);
  EXPECT_FALSE(overlay.commands().back().scissored);
}

}  // namespace
}  // namespace engine
