/*
 * Checks the atlas that packs glyph bitmaps into one pixel buffer, first alone and then underneath
 * a text layout. Insertion hands back a region, or nothing when there is no room. Two counters let
 * users follow changes: the version moves when pixels are added, the generation when the atlas is
 * emptied and old regions stop being valid.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Regions are half-open, so neighbours sharing an edge do not overlap: x 0..3 and x 3..6 pass.
bool overlaps(const AtlasRegion& a, const AtlasRegion& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksRegionsInsideWithoutOverlap) {
  GlyphAtlas atlas(128, 128);
  std::vector<AtlasRegion> regions;
  for (int i = 0; i < 40; ++i) {
    // Widths run from 3 to 15 and heights from 4 to 14 in mixed order, so the packer cannot rely
    // on equal or sorted sizes.
    const int w = 3 + (i * 7) % 13, h = 4 + (i * 5) % 11;
    const std::vector<std::uint8_t> ink(static_cast<size_t>(w * h), 200);
    const auto region = atlas.insert(w, h, ink.data(), w);
    ASSERT_TRUE(region) << i;
    EXPECT_LE(region->x + region->width, 128);
    EXPECT_LE(region->y + region->height, 128);
    for (const AtlasRegion& other : regions) EXPECT_FALSE(overlaps(*region, other));
    regions.push_back(*region);
  }
}

TEST(GlyphAtlas, CopiesPixelsRowByRowAndMovesTheVersion) {
  GlyphAtlas atlas(64, 64);
  const std::uint64_t before = atlas.version();
  // 2 x 2 taken out of a 3-byte pitch: the third byte of each row is not copied.
  const std::uint8_t pixels[] = {1, 2, 99, 3, 4, 99};
  const auto region = atlas.insert(2, 2, pixels, 3);
  ASSERT_TRUE(region);
  EXPECT_GT(atlas.version(), before);
  const auto at = [&](int x, int y) { return atlas.pixels()[static_cast<size_t>(y) * 64 + x]; };
  EXPECT_EQ(at(region->x, region->y), 1);
  EXPECT_EQ(at(region->x + 1, region->y), 2);
  EXPECT_EQ(at(region->x, region->y + 1), 3);
  EXPECT_EQ(at(region->x + 1, region->y + 1), 4);
  EXPECT_EQ(at(region->x + 2, region->y), 0) << "padding stays empty";
  // The dirty rows must cover both rows written; after markClean the range is empty, with top
  // equal to bottom.
  EXPECT_LE(atlas.dirtyTop(), region->y);
  EXPECT_GE(atlas.dirtyBottom(), region->y + 2);
  atlas.markClean();
  EXPECT_EQ(atlas.dirtyTop(), atlas.dirtyBottom());
}

TEST(GlyphAtlas, RefusesWhatCannotFitAndClearStartsANewGeneration) {
  GlyphAtlas atlas(32, 32);
  EXPECT_FALSE(atlas.insert(40, 4, nullptr, 40));
  // A 30 x 30 region leaves strips at most 2 pixels wide, so the 8 x 8 below is refused until
  // clear frees the space.
  ASSERT_TRUE(atlas.insert(30, 30, nullptr, 30));
  EXPECT_FALSE(atlas.hasRoomFor(8, 8));
  EXPECT_FALSE(atlas.insert(8, 8, nullptr, 8));
  const std::uint64_t generation = atlas.generation();
  atlas.clear();
  EXPECT_EQ(atlas.generation(), generation + 1);
  EXPECT_TRUE(atlas.insert(8, 8, nullptr, 8));
}

TEST(GlyphAtlas, LayoutThatOverflowsTheAtlasStartsItOverAndStaysValid) {
  // Each text fits a 128 x 128 atlas alone, not both together.
  TextLayout layout({}, 128);
  TextStyle style;
  style.fontSize = 40;
  const LaidOutText first = layout.layout("ABCDEFGHIJ", style);
  EXPECT_EQ(first.atlasGeneration, layout.atlas().generation());
  const LaidOutText second = layout.layout("KLMNOPQRST", style);
  EXPECT_EQ(second.atlasGeneration, layout.atlas().generation()) << "quads must point into the current atlas";
  EXPECT_NE(first.atlasGeneration, layout.atlas().generation()) << "the first text must know to lay out again";
  // All ten letters need quads, even though the atlas was started over during this call.
  EXPECT_EQ(second.quads.size(), 10u);
}

}  // namespace
}  // namespace engine
