/*
 * Checks which font file each piece of text ends up using, and what happens when files are missing
 * or broken. Most tests build their own layout or font library, because the list of files is fixed
 * at construction. The chosen face is read back from the first placed glyph. Tests that need a
 * particular installed font skip themselves without it.
 */
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

#include "SharedTextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(TextFonts, MissingCjkFontFallsBackToTheSmallFont) {
  FontFiles files;
  if (!std::filesystem::exists(files.fallback.front()))
    GTEST_SKIP() << "fallback font " << files.fallback.front() << " not installed";
  // Only the CJK list is replaced; the other lists keep their defaults, so the fallback font can
  // still be found.
  files.cjk = {"/nonexistent/NotoSansCJK-Regular.ttc"};
  // The capture has to exist before the layout is built and used, or the warning could be missed.
  LogCapture log;
  TextLayout layout(files);
  TextStyle style;
  style.language = Language::Japanese;
  const LaidOutText out = layout.layout("\u65E5\u672C", style);
  ASSERT_EQ(out.glyphs.size(), 2u);
  EXPECT_EQ(out.glyphs[0].face->familyName(), "Droid Sans Fallback");
  EXPECT_EQ(out.quads.size(), 2u);
  EXPECT_TRUE(log.contains("Noto Sans CJK JP missing, using the fallback font"));
}

// Titles and numbers take the heavy face where it has the letters, bold Noto
// where it has not, and the ordinary face for a script with no bold at all.
TEST(TextFonts, DisplayTextUsesTheBoldFacesOfEachScript) {
  const FontFiles files;
  if (!std::filesystem::exists(files.displayLatin.front()))
    GTEST_SKIP() << "display font " << files.displayLatin.front() << " not installed";
  TextLayout layout(files);
  struct Case {
    const char* text;
    Language language;
    const char* family;
    const char* style;
  };
  for (const Case& c : {Case{"12 GO", Language::English, "League Spartan", "Black"},
                        Case{"\u0414\u0430", Language::Russian, "Noto Sans", "Bold"},
                        Case{"\u0639\u0631\u0628\u0649", Language::Arabic, "Noto Sans Arabic", "Bold"}}) {
    TextStyle style;
    style.display = true;
    style.language = c.language;
    const LaidOutText out = layout.layout(c.text, style);
    ASSERT_FALSE(out.glyphs.empty()) << c.text;
    // rfind with position 0 is a prefix test, so a family name with something after the expected
    // words passes too.
    EXPECT_EQ(out.glyphs[0].face->familyName().rfind(c.family, 0), 0u)
        << c.text << ": " << out.glyphs[0].face->familyName();
    // The weight is looked up in the file path, apart from the family name.
    EXPECT_NE(out.glyphs[0].face->path().find(c.style), std::string::npos)
        << c.text << ": " << out.glyphs[0].face->path();
    style.display = false;
    EXPECT_EQ(layout.layout(c.text, style).glyphs[0].face->path().find("Black"), std::string::npos)
        << "plain text keeps its face";
  }
}

TEST(TextFonts, NoFontsAtAllLaysOutLinesButDrawsNothing) {
  // The first and last lists name absent files and the middle two are empty, so both ways of
  // having no font are covered.
  FontFiles none{{"/nonexistent/a.ttf"}, {}, {}, {"/nonexistent/b.ttf"}};
  TextLayout layout(none);
  EXPECT_EQ(layout.fonts().primary(), nullptr);
  TextStyle style;
  style.box = {100, 100};
  // Line breaks must be found without any glyph to measure, while nothing is left to draw.
  const LaidOutText out = layout.layout("two\nlines", style);
  EXPECT_EQ(out.lines.size(), 2u);
  EXPECT_TRUE(out.quads.empty());
}

TEST(TextFonts, NotAFontFileIsRefused) {
  const std::string path = testing::TempDir() + "/not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(path) << "this is not a font";
  EXPECT_EQ(FontFace::load(path), nullptr);
  EXPECT_EQ(FontFace::load("/nonexistent/font.ttf"), nullptr);
}

TEST(TextFonts, CharacterMissingFromThePreferredFaceComesFromAnother) {
  FontLibrary fonts;
  // Hangul asked for as Latin text: Noto Sans lacks it, the CJK face has it.
  const FontFace* face = fonts.faceFor(U'\uD55C', FontRole::Latin, Language::English);
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->hasCodepoint(U'\uD55C'));
  // Having the character is not enough: the face must differ from the preferred Latin one to prove
  // that the search went on.
  EXPECT_NE(face, fonts.face(FontRole::Latin, Language::English));
}

TEST(TextFonts, MalformedUtf8DrawsAReplacementInsteadOfFailing) {
  const LaidOutText out = test::sharedTextLayout().layout("ok\xFF\xFEok", TextStyle{});
  // FF and FE cannot occur in UTF-8, and each becomes one replacement glyph: 2 + 2 + 2 = 6.
  EXPECT_EQ(out.glyphs.size(), 6u);
}

}  // namespace
}  // namespace engine
