/*
 * Checks that characters become the right glyphs in the right screen order for Arabic,
 * mixed-direction, CJK and Latin text. Each test lays out a short line in a given interface
 * language and inspects the placed glyphs. A glyph's cluster is the index of the character it came
 * from, which ties screen position back to reading order. Where no fixed glyph number can be
 * expected, the result is compared with a second layout of related text.
 */
#include "SharedTextLayout.h"

#include "engine/text/FontFace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::clustersLeftToRight;
using test::layoutLine;
using test::xOfCharacter;

// "salaam": seen, lam, alef, meem.
constexpr const char* salaam = "\u0633\u0644\u0627\u0645";

TEST(ArabicShaping, LettersJoinIntoContextualForms) {
  // "bayt": beh, yeh, teh take their initial, medial and final forms.
  const std::string letters[] = {"\u0628", "\u064A", "\u062A"};
  const LaidOutText word = layoutLine(letters[0] + letters[1] + letters[2], Language::Arabic);
  ASSERT_EQ(word.glyphs.size(), 3u);
  for (const PlacedGlyph& g : word.glyphs) {
    EXPECT_EQ(g.face->familyName(), "Noto Sans Arabic");
    EXPECT_TRUE(g.rightToLeft);
    // The cluster doubles as an index into letters, since each letter is one character. Laid out
    // alone, the letter gives its isolated form, which the joined glyph must not match.
    const LaidOutText isolated = layoutLine(letters[g.cluster], Language::Arabic);
    ASSERT_EQ(isolated.glyphs.size(), 1u);
    EXPECT_NE(g.glyph, isolated.glyphs[0].glyph) << "letter " << g.cluster << " stayed isolated";
  }
}

TEST(ArabicShaping, LamAlefBecomesOneLigature) {
  const LaidOutText word = layoutLine(salaam, Language::Arabic);
  // Four letters give three glyphs because lam and alef share one.
  EXPECT_EQ(word.glyphs.size(), 3u);
}

TEST(ArabicShaping, RunsRightToLeftOnScreen) {
  const LaidOutText word = layoutLine(salaam, Language::Arabic);
  const std::vector<std::uint32_t> clusters = clustersLeftToRight(word);
  // Read from right to left the clusters must rise: seen, index 0, sits at the right end and meem,
  // index 3, at the left.
  EXPECT_TRUE(std::is_sorted(clusters.rbegin(), clusters.rend())) << "first letter must be rightmost";
  EXPECT_EQ(clusters.back(), 0u);
}

TEST(ArabicShaping, ColourMarkupInsideAWordKeepsTheJoining) {
  const LaidOutText plain = layoutLine(salaam, Language::Arabic);
  // The colour ends between lam and alef, in the middle of their ligature. Shaping must therefore
  // see the word whole, without a cut where the colour changes.
  const LaidOutText coloured = layoutLine("<color=green>\u0633\u0644</color>\u0627\u0645", Language::Arabic);
  ASSERT_EQ(plain.glyphs.size(), coloured.glyphs.size());
  for (size_t i = 0; i < plain.glyphs.size(); ++i) EXPECT_EQ(plain.glyphs[i].glyph, coloured.glyphs[i].glyph);
}

TEST(BidiOrder, DigitsInAnArabicLineReadLeftToRight) {
  // "the score 123 points": word (0..6), space, digits (8..10), space, word (12..15).
  const LaidOutText line =
      layoutLine("\u0627\u0644\u0646\u062A\u064A\u062C\u0629 123 \u0646\u0642\u0637\u0629", Language::Arabic);
  const float one = xOfCharacter(line, 8), two = xOfCharacter(line, 9), three = xOfCharacter(line, 10);
  EXPECT_LT(one, two);
  EXPECT_LT(two, three);
  EXPECT_GT(xOfCharacter(line, 0), three) << "the first word sits right of the number";
  EXPECT_LT(xOfCharacter(line, 12), one) << "the last word sits left of the number";
}

TEST(BidiOrder, LatinWordInsideArabicKeepsItsOwnOrder) {
  // "hello Tramble 2" in an Arabic paragraph: the Latin word and the digit stay readable.
  const LaidOutText line = layoutLine("\u0645\u0631\u062D\u0628\u0627 Tramble 2", Language::Arabic);
  // Five Arabic letters and a space take 0 to 5, so "Tramble" runs from T at 6 to e at 12.
  const float t = xOfCharacter(line, 6), e = xOfCharacter(line, 12);
  EXPECT_LT(t, e) << "Tramble reads left to right";
  EXPECT_GT(xOfCharacter(line, 0), e) << "the Arabic word opens the line on the right";
  for (const PlacedGlyph& g : line.glyphs)
    if (g.cluster >= 6 && g.cluster <= 12) {
      EXPECT_EQ(g.face->familyName(), "Noto Sans");
    }
}

TEST(BidiOrder, ArabicTextInAnEnglishInterfaceStillRunsRightToLeft) {
  const LaidOutText word = layoutLine(salaam, Language::English);
  const std::vector<std::uint32_t> clusters = clustersLeftToRight(word);
  // Direction must come from the characters themselves: even with English as the language, the
  // first letter ends up rightmost.
  EXPECT_EQ(clusters.back(), 0u);
}

// The region is the suffix that the family name must end with, such as "JP" in "Noto Sans CJK JP".
struct CjkCase {
  Language language;
  const char* region;
};

TEST(CjkShaping, SharedHanCharacterTakesEachLanguagesOwnForm) {
  // U+5316 has distinct Japanese, Korean and Simplified Chinese designs.
  const CjkCase cases[] = {{Language::Japanese, "JP"}, {Language::Korean, "KR"}, {Language::SimplifiedChinese, "SC"}};
  std::vector<std::uint32_t> glyphs;
  for (const CjkCase& c : cases) {
    const LaidOutText out = layoutLine("\u5316", c.language);
    ASSERT_EQ(out.glyphs.size(), 1u) << c.region;
    EXPECT_EQ(out.glyphs[0].face->familyName(), std::string("Noto Sans CJK ") + c.region);
    glyphs.push_back(out.glyphs[0].glyph);
  }
  // Glyphs were gathered in case order, so these three checks cover every pair of languages.
  EXPECT_NE(glyphs[0], glyphs[1]);
  EXPECT_NE(glyphs[0], glyphs[2]);
  EXPECT_NE(glyphs[1], glyphs[2]);
}

TEST(CjkShaping, KanaAndHangulFallBackToTheCjkFaceInALatinInterface) {
  const LaidOutText out = layoutLine("A\u3042\uD55C", Language::English);
  ASSERT_EQ(out.glyphs.size(), 3u);
  EXPECT_EQ(out.glyphs[0].face->familyName(), "Noto Sans");
  // Only the prefix is compared, which leaves open which regional CJK face supplies the character.
  EXPECT_EQ(out.glyphs[1].face->familyName().rfind("Noto Sans CJK", 0), 0u);
  EXPECT_EQ(out.glyphs[2].face->familyName().rfind("Noto Sans CJK", 0), 0u);
}

TEST(LatinShaping, KerningPullsAvTogether) {
  const LaidOutText pair = layoutLine("AV", Language::English);
  const LaidOutText alone = layoutLine("A", Language::English);
  ASSERT_EQ(pair.glyphs.size(), 2u);
  // Without kerning V would start one full advance after A. It has to start more than half a pixel
  // sooner, so a tiny rounding difference does not pass as kerning.
  EXPECT_LT(pair.glyphs[1].pen.x - pair.glyphs[0].pen.x, alone.glyphs[0].advance - 0.5f);
}

TEST(LatinShaping, AdvancesScaleWithSizeAndDifferByLetter) {
  const LaidOutText small = layoutLine("W", Language::English, 24);
  const LaidOutText large = layoutLine("W", Language::English, 48);
  // The tight tolerance also rules out advances rounded to whole pixels: 10.4 would become 10 and
  // 20.8 would become 21, not 20.
  EXPECT_NEAR(large.glyphs[0].advance, 2 * small.glyphs[0].advance, 0.01);
  // Equal advances for all letters would make the two strings the same width.
  EXPECT_GT(layoutLine("WW", Language::English).extent.x, 2 * layoutLine("ii", Language::English).extent.x);
}

TEST(LatinShaping, VietnameseStackedMarksComposeIntoOneGlyph) {
  // "e" + circumflex + acute, decomposed, must draw like the precomposed letter.
  const LaidOutText decomposed = layoutLine("e\u0302\u0301", Language::Vietnamese);
  const LaidOutText precomposed = layoutLine("\u1EBF", Language::Vietnamese);
  // Three characters must end as one glyph, the same one that the single precomposed character
  // gives.
  EXPECT_EQ(decomposed.glyphs.size(), 1u);
  EXPECT_EQ(decomposed.glyphs[0].glyph, precomposed.glyphs[0].glyph);
}

}  // namespace
}  // namespace engine
