/*
 * Splits marked-up text into visible characters and a parallel list of colours. The parser walks
 * the source once: ordinary characters go out with the colour on top of a stack, an opening tag
 * pushes a colour and a closing tag pops one. Each step returns how many source characters it
 * consumed, which is what moves the walk forward. Text and colours grow together in emit(), so
 * their sizes stay equal and one index serves both.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"
#include "engine/text/detail/TextLog.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::u32string_view openPrefix = U"<color=";
constexpr std::u32string_view closeTag = U"</color>";

struct NamedColour {
  std::u32string_view name;
  unsigned rgb;
};

constexpr std::array<NamedColour, 22> namedColours{{
    {U"aqua", 0x00ffff},   {U"black", 0x000000},     {U"blue", 0x0000ff},    {U"brown", 0xa52a2a},
    {U"cyan", 0x00ffff},   {U"darkblue", 0x0000a0},  {U"fuchsia", 0xff00ff}, {U"green", 0x008000},
    {U"grey", 0x808080},   {U"lightblue", 0xadd8e6}, {U"lime", 0x00ff00},    {U"magenta", 0xff00ff},
    {U"maroon", 0x800000}, {U"navy", 0x000080},      {U"olive", 0x808000},   {U"orange", 0xffa500},
    {U"purple", 0x800080}, {U"red", 0xff0000},       {U"silver", 0xc0c0c0},  {U"teal", 0x008080},
    {U"white", 0xffffff},  {U"yellow", 0xffff00},
}};

char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// Only `text` is folded to lower case, so `prefix` must already be lower case, as the tag
// constants and colour names are.
bool startsWithNoCase(std::u32string_view text, std::u32string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != prefix[i]) return false;
  return true;
}

int hexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  c = lower(c);
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  return -1;
}

glm::vec4 fromRgb(unsigned rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

std::optional<glm::vec4> parseHex(std::u32string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  unsigned value = 0;
  for (char32_t c : digits) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(d);
  }
  if (digits.size() == 6) return fromRgb(value);
  // With eight digits the last two are alpha: ff880080 gives the colour ff8800 and alpha 128 /
  // 255, about 0.5.
  return fromRgb(value >> 8, (value & 0xff) / 255.0f);
}

// True for "<name>", "</name>" or "<name=value>": text a writer meant as a tag.
bool looksLikeTag(std::u32string_view rest, size_t close) {
  size_t i = 1;
  if (i < close && rest[i] == U'/') ++i;
  const size_t nameStart = i;
  while (i < close && ((lower(rest[i]) >= U'a' && lower(rest[i]) <= U'z') || (rest[i] >= U'0' && rest[i] <= U'9'))) ++i;
  // A name has to begin with a letter, so "<b>" and "</size>" count as tags but "<3>" does not.
  if (i == nameStart || !(lower(rest[nameStart]) >= U'a' && lower(rest[nameStart]) <= U'z')) return false;
  return i == close || rest[i] == U'=';
}

class Parser {
 public:
  // The base colour is the bottom of the stack and is never popped, so emit() can read the top
  // without checking.
  Parser(std::u32string_view source, glm::vec4 base) : source_(source), stack_{base} {}

  RichText run() {
    size_t i = 0;
    while (i < source_.size()) i += source_[i] == U'<' ? tag(i) : emit(source_[i]);
    return std::move(out_);
  }

 private:
  size_t emit(char32_t c) {
    out_.text.push_back(c);
    out_.colours.push_back(stack_.back());
    return 1;
  }

  size_t emitLiteral(std::u32string_view text) {
    for (char32_t c : text) emit(c);
    return text.size();
  }

  // Consumes the markup at `at` (or the lone '<') and returns how much was read.
  size_t tag(size_t at) {
    const std::u32string_view rest = source_.substr(at);
    const size_t close = rest.find(U'>');
    // With no '>' left, only the '<' is emitted here and the characters after it are then read one
    // by one as ordinary text.
    if (close == std::u32string_view::npos) return emit(U'<');
    const std::u32string_view whole = rest.substr(0, close + 1);
    if (startsWithNoCase(whole, closeTag) && whole.size() == closeTag.size()) return pop(whole);
    if (startsWithNoCase(whole, openPrefix)) return push(whole);
    if (looksLikeTag(rest, close)) {
      textLog("unknown tag " + Utf8::encode(whole) + " kept as text");
      return emitLiteral(whole);
    }
    // Consuming just the '<' lets a real tag right behind it still be found: "<<color=red>" shows
    // one '<' and then turns the text red.
    return emit(U'<');
  }

  size_t push(std::u32string_view whole) {
    // The extra 1 drops the closing '>', leaving only what stands between '=' and '>'.
    const auto value = whole.substr(openPrefix.size(), whole.size() - openPrefix.size() - 1);
    const auto colour = RichTextParser::parseColour(value);
    if (!colour) {
      textLog("unknown colour in " + Utf8::encode(whole) + ", kept as text");
      return emitLiteral(whole);
    }
    // Alpha is scaled by the base colour at the bottom, not by the enclosing tag, so nested
    // translucent colours do not compound. With a base alpha of 0.5, #ff880080 ends at about 0.25.
    stack_.push_back({colour->r, colour->g, colour->b, colour->a * stack_.front().a});
    return whole.size();
  }

  size_t pop(std::u32string_view whole) {
    if (stack_.size() == 1) {
      textLog("</color> without an open <color> ignored");
    } else {
      stack_.pop_back();
    }
    return whole.size();
  }

  std::u32string_view source_;
  std::vector<glm::vec4> stack_;
  RichText out_;
};

}  // namespace

RichText RichTextParser::parse(std::u32string_view source, glm::vec4 baseColour) {
  return Parser(source, baseColour).run();
}

RichText RichTextParser::plain(std::u32string_view source, glm::vec4 baseColour) {
  return {std::u32string(source), std::vector<glm::vec4>(source.size(), baseColour)};
}

std::optional<glm::vec4> RichTextParser::parseColour(std::u32string_view value) {
  // The size test keeps a lone quote from being taken as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == U'#') return parseHex(value.substr(1));
  // Comparing sizes first turns the prefix test into an exact match, so "redder" is not read as
  // "red".
  for (const auto& named : namedColours)
    if (value.size() == named.name.size() && startsWithNoCase(value, named.name)) return fromRgb(named.rgb);
  return std::nullopt;
}

}  // namespace engine
