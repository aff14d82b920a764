/*
 * Checks the pixel store a Texture keeps in memory. update() copies a block in, clips it to the
 * texture and widens the range of dirty rows, which markUploaded() empties again. Refused writes
 * and fallback sizes show in return values, dimensions and the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/picture/Picture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A glyph atlas grows in place: only the rows written since the last upload
// may be sent again, and a write must never spill outside the texture.
class AtlasTest : public ::testing::Test {
 protected:
  // Starts with an empty dirty range, so tests see only the rows their own updates touch.
  AtlasTest() { atlas.markUploaded(); }
  Texture atlas{16, 16, TextureFormat::R8};
};

TEST_F(AtlasTest, UpdateMarksOnlyTheTouchedRowsDirty) {
  const std::vector<std::uint8_t> glyph(4 * 3, 200);
  const auto before = atlas.version();
  ASSERT_TRUE(atlas.update(5, 6, 4, 3, glyph));
  EXPECT_GT(atlas.version(), before);
  EXPECT_EQ(atlas.dirtyTop(), 6);
  // The bottom is exclusive: three rows from 6 on are 6, 7 and 8.
  EXPECT_EQ(atlas.dirtyBottom(), 9);
  EXPECT_EQ(atlas.pixels()[6 * 16 + 5], 200);
  EXPECT_EQ(atlas.pixels()[6 * 16 + 4], 0);
  // Pixels are indexed as y × 16 + x; this is the block's last one, at column 5 + 3, row 6 + 2.
  EXPECT_EQ(atlas.pixels()[8 * 16 + 8], 200);
  EXPECT_EQ(atlas.pixels()[9 * 16 + 5], 0);

  ASSERT_TRUE(atlas.update(0, 1, 2, 1, glyph));
  EXPECT_EQ(atlas.dirtyTop(), 1);
  // One range covers both writes, including the untouched rows between them.
  EXPECT_EQ(atlas.dirtyBottom(), 9);
  atlas.markUploaded();
  EXPECT_EQ(atlas.dirtyBottom(), atlas.dirtyTop());
}

TEST_F(AtlasTest, WritesAtTheEdgeAreClipped) {
  std::vector<std::uint8_t> glyph(4 * 4);
  for (std::size_t i = 0; i < glyph.size(); ++i) glyph[i] = std::uint8_t(i + 1);
  ASSERT_TRUE(atlas.update(14, 14, 4, 4, glyph));
  EXPECT_EQ(atlas.pixels()[14 * 16 + 14], 1);
  EXPECT_EQ(atlas.pixels()[15 * 16 + 15], 6);  // row 1, column 1 of the glyph
  EXPECT_EQ(atlas.pixels().size(), 256u);
  // Two columns fall off the left, so column 0 receives the third value.
  ASSERT_TRUE(atlas.update(-2, 0, 4, 1, glyph));
  EXPECT_EQ(atlas.pixels()[0], 3);
}

TEST_F(AtlasTest, ShortBuffersAndOffTextureWritesAreRefused) {
  LogCapture log;
  // A 4 × 4 block at one byte per pixel needs 16 bytes.
  EXPECT_FALSE(atlas.update(0, 0, 4, 4, std::vector<std::uint8_t>(15)));
  EXPECT_TRUE(log.contains("too small"));
  EXPECT_FALSE(atlas.update(20, 20, 2, 2, std::vector<std::uint8_t>(4)));
  EXPECT_EQ(atlas.dirtyBottom(), atlas.dirtyTop());
}

TEST(TextureTest, FromPictureCopiesPixelsAndFallsBackToWhite) {
  Picture p(2, 1);
  p.setPixel(1, 0, 0x11223344);
  const auto t = Texture::fromPicture(p);
  EXPECT_EQ(t->width(), 2);
  // Four bytes per pixel put the second pixel at byte 4, red first and alpha last.
  EXPECT_EQ(t->pixels()[4], 0x11);
  EXPECT_EQ(t->pixels()[7], 0x44);

  LogCapture log;
  const auto fallback = Texture::fromPicture(Picture());
  EXPECT_EQ(fallback->width(), 1);
  EXPECT_EQ(fallback->pixels()[0], 255);
  EXPECT_TRUE(log.contains("white"));
}

TEST(TextureTest, AbsurdSizesBecomeOnePixel) {
  LogCapture log;
  Texture t(0, 100000);
  EXPECT_EQ(t.width(), 1);
  EXPECT_EQ(t.height(), 1);
  EXPECT_TRUE(log.contains("out of range"));
}

}  // namespace
}  // namespace engine
