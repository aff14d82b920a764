/*
 * Runs the decoder over a table of byte strings, whole and broken, and compares both the code
 * points and the malformed flag. A last test encodes text and decodes it again. A replacement
 * without a report fails, and so does a report without a replacement.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
  bool malformed;
};

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReplacesBrokenSequencesAndKeepsTheRest) {
  bool malformed = false;
  EXPECT_EQ(Utf8::decode(GetParam().bytes, &malformed), GetParam().expected);
  EXPECT_EQ(malformed, GetParam().malformed);
}

// The number of U+FFFD marks matters. C0 can't begin a valid sequence, so C0 AF gives two, while
// the surrogate ED A0 80 gives one for all three bytes. The E4 literal is split because the hex
// escape would take the following A as another digit.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
                         testing::Values(DecodeCase{"Mixed", "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
                                                    U"A\u00E9\u4E2D\U0001F600", false},
                                         DecodeCase{"Arabic", "\xD8\xB3\xD9\x84", U"\u0633\u0644", false},
                                         DecodeCase{"LoneContinuation", "a\x80z", U"a\uFFFDz", true},
                                         DecodeCase{"TruncatedAtEnd", "ab\xE4\xB8", U"ab\uFFFD", true},
                                         DecodeCase{"BrokenInMiddleResyncs",
                                                    "\xE4"
                                                    "A",
                                                    U"\uFFFDA", true},
                                         DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD", true},
                                         DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD", true},
                                         DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD", true}),
                         [](const auto& info) { return info.param.name; });

// The characters need 1, 2, 3, 4 and 2 bytes in turn.
TEST(Utf8, EncodeRoundTripsEveryLength) {
  const std::u32string text = U"A\u00E9\u4E2D\U0001F600\u0645";
  EXPECT_EQ(Utf8::decode(Utf8::encode(text)), text);
}

}  // namespace
}  // namespace engine
