/*
 * Checks how colour markup turns into plain text plus one colour per remaining character. The
 * table cases feed a source string to the parser and compare both results, with the expected
 * colours spelled as key letters. Markup that cannot be read stays in the text and is logged, and
 * a separate entry point skips parsing altogether.
 */
#include "engine/text/RichText.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const glm::vec4 base{1, 1, 1, 1};
// Green is the half-bright 128 and lime the full 255, so mixing up the two names fails a case.
const glm::vec4 green{0, 128 / 255.0f, 0, 1};
const glm::vec4 orange{1, 165 / 255.0f, 0, 1};
const glm::vec4 lime{0, 1, 0, 1};

// One colour per visible character, written as a short key string: '.' base,
// 'g' green, 'o' orange, 'l' lime, 'x' the hex colour #336699.
glm::vec4 colourOf(char key) {
  switch (key) {
    case 'g': return green;
    case 'o': return orange;
    case 'l': return lime;
    case 'x': return {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1};
    default: return base;
  }
}

// The colours string needs one key for each character of text, not of source:
// "a<color=green>bc</color>d" leaves "abcd" and so ".gg.".
struct TagCase {
  const char* name;
  std::u32string source;
  std::u32string text;
  std::string colours;
};

class RichTextTags : public testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, StripsKnownMarkupAndColoursTheCharacters) {
  const TagCase& c = GetParam();
  const RichText rich = RichTextParser::parse(c.source, base);
  EXPECT_EQ(rich.text, c.text);
  // The sizes must match before the loop indexes both sequences.
  ASSERT_EQ(rich.colours.size(), c.colours.size());
  for (size_t i = 0; i < c.colours.size(); ++i) EXPECT_EQ(rich.colours[i], colourOf(c.colours[i])) << "character " << i;
}

// Open colours nest like a stack: in "Nested" closing orange brings green back, hence "gog".
// Rejected tags stay as visible characters in the base colour, so "<b>x</b>" needs eight dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTags,
    testing::Values(TagCase{"Plain", U"abc", U"abc", "..."},
                    TagCase{"Green", U"a<color=green>bc</color>d", U"abcd", ".gg."},
                    TagCase{"OrangeAndLime", U"<color=orange>a</color><color=lime>b</color>", U"ab", "ol"},
                    TagCase{"Hex", U"<color=#336699>ab</color>", U"ab", "xx"},
                    TagCase{"Quoted", U"<color=\"lime\">a</color>", U"a", "l"},
                    TagCase{"UpperCase", U"<COLOR=Green>a</COLOR>", U"a", "g"},
                    TagCase{"Nested", U"<color=green>a<color=orange>b</color>c</color>", U"abc", "gog"},
                    TagCase{"UnclosedRunsToTheEnd", U"a<color=lime>bc", U"abc", ".ll"},
                    TagCase{"UnmatchedCloseDropped", U"a</color>b", U"ab", ".."},
                    TagCase{"UnknownTagKept", U"<b>x</b>", U"<b>x</b>", "........"},
                    TagCase{"UnknownColourKept", U"<color=nope>x", U"<color=nope>x", "............."},
                    TagCase{"BadHexKept", U"<color=#12345>x", U"<color=#12345>x", "..............."},
                    TagCase{"LessThanInProse", U"1 < 2 > 0", U"1 < 2 > 0", "........."},
                    TagCase{"LoneOpenBracket", U"a<", U"a<", ".."},
                    TagCase{"LineBreakInside", U"<color=green>a\nb</color>", U"a\nb", "ggg"}),
    [](const auto& info) { return info.param.name; });

TEST(RichTextParser, TagAlphaMultipliesTheBaseAlpha) {
  const RichText rich = RichTextParser::parse(U"<color=#ff000080>a</color>b", {1, 1, 1, 0.5f});
  ASSERT_EQ(rich.colours.size(), 2u);
  // Hex 80 is 128, so the alpha is 0.5 * 128 / 255, about 0.251. After the closing tag the base
  // alpha of 0.5 returns unchanged.
  EXPECT_NEAR(rich.colours[0].a, 0.5f * 128 / 255.0f, 1e-6);
  EXPECT_EQ(rich.colours[0].r, 1.0f);
  EXPECT_EQ(rich.colours[1].a, 0.5f);
}

TEST(RichTextParser, MarkupItCannotReadIsLogged) {
  LogCapture log;
  // One string yields all three messages: the rejected colour opens nothing, so its closing tag
  // has no partner.
  RichTextParser::parse(U"<b>x</b><color=nope>y</color>", base);
  EXPECT_TRUE(log.contains("unknown tag <b>"));
  EXPECT_TRUE(log.contains("unknown colour in <color=nope>"));
  EXPECT_TRUE(log.contains("</color> without an open <color>"));
}

TEST(RichTextParser, PlainKeepsMarkupAsText) {
  const RichText rich = RichTextParser::plain(U"<color=green>a", base);
  EXPECT_EQ(rich.text, U"<color=green>a");
  EXPECT_EQ(rich.colours.size(), rich.text.size());
}

}  // namespace
}  // namespace engine
