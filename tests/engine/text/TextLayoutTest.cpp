/*
 * Checks the path from a string and a style to placed lines, glyphs and textured quads: wrapping,
 * anchoring, size fitting, colours and atlas use. Every test goes through one shared layout, so
 * glyphs put in the atlas by one test are still there for the next. Expected positions are mostly
 * derived from the measured line width or height, which keeps them independent of exact font
 * metrics. Vertical positions grow upwards.
 */
#include "SharedTextLayout.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::sharedTextLayout;

// The tests pass 0 for a side that sets no limit: zero width leaves only the newlines to break
// lines, and zero height lets them run on.
TextStyle boxStyle(float width, float height, float size = 24) {
  TextStyle style;
  style.box = {width, height};
  style.fontSize = size;
  return style;
}

// Line bounds count characters, not bytes, so the text is decoded before cutting; a Japanese
// character takes three bytes in UTF-8. Callers pass text without markup.
std::u32string lineText(const std::string& utf8, const LaidOutLine& line) {
  return Utf8::decode(utf8).substr(line.start, line.end - line.start);
}

TEST(TextWrapping, BreaksAtSpacesWithinTheWidth) {
  const std::string text = "hello world foo";
  const LaidOutText out = sharedTextLayout().layout(text, boxStyle(80, 0));
  ASSERT_EQ(out.lines.size(), 3u);
  // The space at a break belongs to neither line: "world" spans 6 to 11, not 5 to 12.
  EXPECT_EQ(lineText(text, out.lines[0]), U"hello");
  EXPECT_EQ(lineText(text, out.lines[1]), U"world");
  EXPECT_EQ(lineText(text, out.lines[2]), U"foo");
  // The extra half pixel absorbs rounding in the measured widths.
  for (const LaidOutLine& line : out.lines) EXPECT_LE(line.width, 80.5f);
}

TEST(TextWrapping, NoWrapKeepsOneLine) {
  TextStyle style = boxStyle(80, 0);
  style.wrap = false;
  EXPECT_EQ(sharedTextLayout().layout("hello world foo", style).lines.size(), 1u);
}

TEST(TextWrapping, WordLongerThanTheBoxIsCutBetweenLetters) {
  const std::string word = "Supercalifragilistic";
  const LaidOutText out = sharedTextLayout().layout(word, boxStyle(60, 0));
  EXPECT_GT(out.lines.size(), 2u);
  size_t drawn = 0;
  for (const LaidOutLine& line : out.lines) {
    EXPECT_LE(line.width, 60.5f);
    drawn += line.end - line.start;
  }
  // The word is plain ASCII, so its 20 bytes are also 20 letters and can be compared with the
  // character ranges summed above.
  EXPECT_EQ(drawn, word.size()) << "no letter may be lost at a cut";
}

TEST(TextWrapping, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  // Ten ideographs and kana then a full stop; a 3-character box.
  const std::string text = "\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3067\u3059\u3088\u306D\u3002";
  // Full-width characters are as wide as the font size, so 72 holds three at size 24. Eleven
  // characters then need at least four lines.
  TextStyle style = boxStyle(72, 0);
  style.language = Language::Japanese;
  const LaidOutText out = sharedTextLayout().layout(text, style);
  ASSERT_GE(out.lines.size(), 4u);
  for (const LaidOutLine& line : out.lines) {
    EXPECT_NE(lineText(text, line).front(), U'\u3002') << "a line may not open with a full stop";
  }
}

TEST(TextLineBreaks, EachNewlineStartsALineOneLineHeightDown) {
  // "\r\n" counts as one break, and the double "\n" leaves an empty third line, which makes four
  // lines.
  const LaidOutText out = sharedTextLayout().layout("one\r\ntwo\n\nfour", boxStyle(0, 0));
  ASSERT_EQ(out.lines.size(), 4u);
  // The extent covers all four lines, the empty one included, so a quarter of it is one line
  // height.
  const float step = out.extent.y / 4;
  EXPECT_GT(step, 24.0f) << "a line is taller than the font size";
  for (size_t i = 1; i < out.lines.size(); ++i)
    EXPECT_NEAR(out.lines[i - 1].baseline - out.lines[i].baseline, step, 1.0f) << i;
  EXPECT_EQ(out.lines[2].start, out.lines[2].end) << "the empty line between stays empty";
}

TEST(TextAlignment, HorizontalAnchorsPlaceTheLine) {
  // Share of the free width left of the line.
  const std::pair<TextAnchor, float> cases[] = {
      {TextAnchor::UpperLeft, 0.0f}, {TextAnchor::MiddleCenter, 0.5f}, {TextAnchor::LowerRight, 1.0f}};
  for (const auto& [anchor, share] : cases) {
    TextStyle style = boxStyle(200, 100);
    style.anchor = anchor;
    const LaidOutText out = sharedTextLayout().layout("Hi", style);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_NEAR(out.lines[0].left, share * (200 - out.lines[0].width), 1.0f) << static_cast<int>(anchor);
    EXPECT_NEAR(out.glyphs[0].pen.x, out.lines[0].left, 0.01f);
  }
}

TEST(TextAlignment, VerticalAnchorsStackTopMiddleBottom) {
  // Returns the first line's baseline only; both lines move together, so it shows where the whole
  // block sits.
  auto baselineFor = [](TextAnchor anchor) {
    TextStyle style = boxStyle(200, 200);
    style.anchor = anchor;
    return sharedTextLayout().layout("Hi\nthere", style).lines[0].baseline;
  };
  const float top = baselineFor(TextAnchor::UpperLeft);
  const float middle = baselineFor(TextAnchor::MiddleLeft);
  const float bottom = baselineFor(TextAnchor::LowerLeft);
  EXPECT_GT(top, middle);
  EXPECT_GT(middle, bottom);
  // Centring halves the free height, so the middle baseline lies halfway between the other two.
  EXPECT_NEAR(middle, (top + bottom) / 2, 1.0f);
  EXPECT_LT(top, 200.0f);
  // The first baseline must lie within 34 pixels of the top edge for 24-pixel text.
  EXPECT_GT(top, 200.0f - 34.0f);
}

TEST(TextBestFit, PicksTheLargestSizeThatFits) {
  TextStyle style = boxStyle(200, 60);
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 60;
  const std::string text = "Send out invitations to your friends and get coins";
  const LaidOutText fitted = sharedTextLayout().layout(text, style);
  // Strict bounds at both ends show that the size came from the search and not from a limit.
  EXPECT_GT(fitted.fontSize, 8.0f);
  EXPECT_LT(fitted.fontSize, 60.0f);
  EXPECT_LE(fitted.extent.y, 60.5f);
  for (const LaidOutLine& line : fitted.lines) EXPECT_LE(line.width, 200.5f);

  TextStyle bigger = style;
  bigger.bestFit = false;
  // The same text one pixel larger, with fitting off, must be too tall; otherwise the search
  // stopped early.
  bigger.fontSize = fitted.fontSize + 1;
  EXPECT_GT(sharedTextLayout().layout(text, bigger).extent.y, 60.5f) << "one size up must overflow";
}

TEST(TextBestFit, ShortTextGrowsToTheMaximumAndHugeTextStopsAtTheMinimum) {
  TextStyle style = boxStyle(400, 200);
  style.bestFit = true;
  style.minSize = 10;
  style.maxSize = 36;
  EXPECT_EQ(sharedTextLayout().layout("OK", style).fontSize, 36.0f);
  style.box = {40, 12};
  // The minimum wins even though the text still overflows the box.
  EXPECT_EQ(sharedTextLayout().layout("far too much text for this little box", style).fontSize, 10.0f);
}

TEST(TextQuads, CarryTheMarkupColoursInOrder) {
  TextStyle style = boxStyle(0, 0);
  style.colour = {1, 1, 1, 1};
  const LaidOutText out = sharedTextLayout().layout("a<color=lime>b</color>c", style);
  ASSERT_EQ(out.quads.size(), 3u);
  EXPECT_EQ(out.quads[0].colour, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(out.quads[1].colour, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(out.quads[2].colour, glm::vec4(1, 1, 1, 1));
}

TEST(TextQuads, PointAtTheGlyphsCoverageInTheAtlas) {
  const LaidOutText out = sharedTextLayout().layout("H", boxStyle(0, 0, 32));
  ASSERT_EQ(out.quads.size(), 1u);
  const GlyphQuad& q = out.quads[0];
  // The atlas is read before any further layout call, which could start it over and leave the
  // quad's coordinates stale.
  const GlyphAtlas& atlas = sharedTextLayout().atlas();
  // Texture coordinates are fractions of the atlas size; rounding after the multiplication
  // recovers whole texels despite float error.
  const int x0 = static_cast<int>(std::lround(q.uvMin.x * atlas.width()));
  const int y0 = static_cast<int>(std::lround(q.uvMin.y * atlas.height()));
  const int x1 = static_cast<int>(std::lround(q.uvMax.x * atlas.width()));
  const int y1 = static_cast<int>(std::lround(q.uvMax.y * atlas.height()));
  EXPECT_NEAR(x1 - x0, q.max.x - q.min.x, 0.01f) << "drawn one texel per pixel";
  EXPECT_NEAR(y1 - y0, q.max.y - q.min.y, 0.01f);
  // The two stems of an H: the first and last texel columns are inked.
  int leftColumn = 0, rightColumn = 0;
  for (int y = y0; y < y1; ++y) {
    leftColumn += atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x0];
    // x1 is exclusive, so the last column is x1 - 1; pixels are stored row by row.
    rightColumn += atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x1 - 1];
  }
  EXPECT_GT(leftColumn, 0);
  EXPECT_GT(rightColumn, 0);
}

TEST(TextQuads, SpacesAdvanceButDrawNothing) {
  const LaidOutText out = sharedTextLayout().layout("a b", boxStyle(0, 0));
  // The space keeps a glyph to carry its advance, but has no ink and so no quad.
  EXPECT_EQ(out.glyphs.size(), 3u);
  EXPECT_EQ(out.quads.size(), 2u);
}

TEST(TextQuads, ReusingGlyphsLeavesTheAtlasUntouched) {
  sharedTextLayout().layout("reuse", boxStyle(0, 0));
  const std::uint64_t version = sharedTextLayout().atlas().version();
  // Each letter of "user" already occurs in "reuse" at the same size, so nothing new is stored.
  sharedTextLayout().layout("user", boxStyle(0, 0));
  EXPECT_EQ(sharedTextLayout().atlas().version(), version);
  // The shared atlas remembers earlier tests, so this needs a glyph not drawn yet; no other test
  // in this file uses size 71.
  sharedTextLayout().layout("Q", boxStyle(0, 0, 71));
  EXPECT_GT(sharedTextLayout().atlas().version(), version);
}

}  // namespace
}  // namespace engine
