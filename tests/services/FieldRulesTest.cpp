/*
 * Feeds accepted and refused strings to the rules for player names, numbers, countries, picture
 * addresses, device identifiers and picture names. Each name case runs as its own parameterised
 * test, named after its label. The other rules are checked with tables or direct calls inside
 * single tests, where a table loop streams the offending text into the failure. The tests share no
 * state, so their order does not matter.
 */
#include "services/core/FieldRules.h"

#include <gtest/gtest.h>

#include <cctype>

namespace services {
namespace {

struct NameCase {
  // The label serves twice: as the failure text and, after rewriting, as the end of the test's
  // name, so labels must stay distinct.
  const char* label;
  std::string text;
  bool accepted;
};

class PlayerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, AcceptsOnlyNamesThatKeepListRowsIntact) {
  EXPECT_EQ(FieldRules::IsPlayerName(GetParam().text), GetParam().accepted) << GetParam().label;
}

// The explicit length 3 on the NUL case keeps the bytes after the zero; without it the string
// would stop at "a". Literals are split after some hex escapes because an escape swallows every
// hex digit that follows, and "b" is one.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    testing::Values(NameCase{"plain", "Alice", true}, NameCase{"the game's no-name marker", "Null", true},
                    NameCase{"accented", "Zo\xC3\xAB", true}, NameCase{"Arabic", "\xD8\xB9\xD9\x84\xD9\x8A", true},
                    NameCase{"emoji", "Run \xF0\x9F\x8F\x83", true},
                    NameCase{"24 code points", std::string(24, 'x'), true},
                    NameCase{"25 code points", std::string(25, 'x'), false},
                    NameCase{"24 CJK characters fit in 96 bytes",
                             [] {
                               // 24 characters of three bytes make 72 bytes, so this passes only
                               // while the limit counts code points; a limit of 24 bytes would
                               // refuse it.
                               std::string s;
                               for (int i = 0; i < 24; ++i) s += "\xE4\xB8\xAD";
                               return s;
                             }(),
                             true},
                    NameCase{"empty", "", false}, NameCase{"field separator", "a;b", false},
                    NameCase{"line feed", "a\nb", false}, NameCase{"carriage return", "a\rb", false},
                    NameCase{"tab", "a\tb", false}, NameCase{"NUL", std::string("a\0b", 3), false},
                    NameCase{"C1 control",
                             "a\xC2\x85"
                             "b",
                             false},
                    NameCase{"right-to-left override",
                             "a\xE2\x80\xAE"
                             "b",
                             false},
                    NameCase{"line separator",
                             "a\xE2\x80\xA8"
                             "b",
                             false},
                    NameCase{"overlong slash", "\xC0\xAF", false}, NameCase{"lone continuation", "\x80", false},
                    NameCase{"truncated sequence", "a\xE4\xB8", false}, NameCase{"surrogate", "\xED\xA0\x80", false},
                    NameCase{"past U+10FFFF", "\xF4\x90\x80\x80", false}),
    [](const testing::TestParamInfo<NameCase>& info) {
      // GoogleTest wants parameter names of letters, digits and underscores, without duplicates.
      // "lone continuation" becomes "lone_continuation"; two labels that differ just in
      // punctuation would collide.
      std::string name;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // hold.
      for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(FieldRulesTest, UnsignedDecimalsOnly) {
  struct Case {
    std::string text;
    // The greatest number of digits allowed, leading zeros included: "000042" fits in 6, "1000000"
    // does not.
    std::size_t digits;
    std::optional<std::uint64_t> value;
  };
  const Case cases[] = {
      {"0", 6, 0},
      {"42", 6, 42},
      {"000042", 6, 42},
      {"999999", 6, 999999},
      {"1000000", 6, {}},
      {"", 6, {}},
      {"-1", 6, {}},
      {"+1", 6, {}},
      {" 1", 6, {}},
      {"1 ", 6, {}},
      {"1.5", 6, {}},
      {"1e3", 6, {}},
      {"0x10", 6, {}},
      {"999999999999", 12, 999999999999ULL},
      {"1234567890123", 12, {}},
  };
  // Comparing whole optionals keeps a refusal apart from a parsed zero: "" must give no value,
  // while "0" must give 0.
  for (const auto& c : cases) EXPECT_EQ(FieldRules::ParseUnsigned(c.text, c.digits), c.value) << "\"" << c.text << "\"";
}

TEST(FieldRulesTest, CountryIsTwoCapitalsOrNull) {
  // The marker is matched by exact case: "Null" passes here, while "NULL" and "null" are refused
  // below.
  for (const char* good : {"FR", "US", "HK", "Null"}) EXPECT_TRUE(FieldRules::IsCountry(good)) << good;
  for (const char* bad : {"", "fr", "F", "FRA", "F1", "NULL", "null", "F;"})
    EXPECT_FALSE(FieldRules::IsCountry(bad)) << bad;
}

TEST(FieldRulesTest, PictureUrlIsNullOrHttpWithoutSeparators) {
  for (const char* good : {"Null", "https://cdn.example.org/a.png", "http://127.0.0.1:8080/pictures/a.png"})
    EXPECT_TRUE(FieldRules::IsPictureUrl(good)) << good;
  // The last entry is 10 characters of prefix plus 250, so an otherwise well-formed address of 260
  // characters must be refused for its length.
  const std::string bad[] = {"",
                             "https://",
                             "ftp://x/a.png",
                             "javascript:alert(1)",
                             "https://x/a;b.png",
                             "https://x/a b.png",
                             "https://x/a\n.png",
                             "https://x/\xC3\xA9.png",
                             "https://x/" + std::string(250, 'a')};
  for (const auto& url : bad) EXPECT_FALSE(FieldRules::IsPictureUrl(url)) << url;
}

TEST(FieldRulesTest, DeviceIdentifierRefusesTheNoIdentifierMarker) {
  EXPECT_TRUE(FieldRules::IsDeviceIdentifier("3f2a-99c1-device"));
  EXPECT_FALSE(FieldRules::IsDeviceIdentifier("Null"));
  EXPECT_FALSE(FieldRules::IsDeviceIdentifier(""));
  EXPECT_FALSE(FieldRules::IsDeviceIdentifier("a b"));
  EXPECT_FALSE(FieldRules::IsDeviceIdentifier("a;b"));
  EXPECT_FALSE(FieldRules::IsDeviceIdentifier(std::string(129, 'a')));
}

TEST(FieldRulesTest, PictureNameCannotLeaveItsFolder) {
  EXPECT_TRUE(FieldRules::IsPictureName("alice-1.png"));
  // "a%2Fb" holds an encoded slash, so a later decoding step cannot turn an accepted name into a
  // path.
  for (const char* bad : {"", "../etc/passwd", "a/b.png", ".hidden", "a..png", "a%2Fb", "a b.png"})
    EXPECT_FALSE(FieldRules::IsPictureName(bad)) << bad;
}

}  // namespace
}  // namespace services
