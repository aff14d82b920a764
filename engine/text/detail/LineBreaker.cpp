/*
 * Cuts a paragraph into lines greedily, using widths measured beforehand. Each pass walks forward
 * from the line's start, remembers the latest permitted break, and stops at the first visible
 * cluster that would overflow. The next pass resumes at the previous line's `next`, so the ranges
 * cover the text without gaps.
 */
#include "engine/text/detail/LineBreaker.h"

namespace engine {

namespace {

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

constexpr std::u32string_view noBreakBefore =
    U"、。，．！？：；）」』】〕〉》〗〙〛’”ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・…!),.:;?]}";
constexpr std::u32string_view noBreakAfter = U"（「『【〔〈《〖〘〚‘“([{";

bool in(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool LineBreaker::isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Needs i >= 1, since it reads the character before i. The order of the tests matters: a space
// before i permits the break even when the punctuation sets would forbid it.
bool LineBreaker::canBreakBefore(std::u32string_view text, size_t i) {
  const char32_t before = text[i - 1], here = text[i];
  if (isSpace(here)) return false;
  if (isSpace(before)) return true;
  // Outside CJK only a hyphen offers a break, and a row of hyphens is kept together: "a-b" may
  // break before b, "a--b" not between the hyphens.
  if (!isCjk(before) && !isCjk(here)) return before == U'-' && here != U'-';
  return !in(noBreakBefore, here) && !in(noBreakAfter, before);
}

LineRange LineBreaker::nextLine(std::u32string_view text, const std::vector<float>& advances,
                                const std::vector<bool>& clusterStart, size_t start, float maxWidth) {
  float width = 0;
  size_t lastBreak = 0;  // 0: none yet (a break is never before the line's first character)
  size_t i = start;
  for (; i < text.size(); ++i) {
    if (i > start && clusterStart[i] && canBreakBefore(text, i)) lastBreak = i;
    if (isSpace(text[i])) {  // spaces hang past the edge rather than push a break
      width += advances[i];
      continue;
    }
    // The first character is accepted even when it is wider than the line; otherwise `next` could
    // equal `start` and breakLines would never finish.
    const bool content = i > start;
    if (content && clusterStart[i] && width + advances[i] > maxWidth) {
      // No permitted break was seen, so the word itself is cut here, at a cluster start.
      if (lastBreak == 0) lastBreak = i;
      break;
    }
    width += advances[i];
  }
  // With advances of 1 and maxWidth 3, "ab cd" overflows at c: next is 3, end is trimmed back to 2
  // and the drawn width is 2.
  const size_t next = i < text.size() ? lastBreak : text.size();
  size_t end = next;
  while (end > start && isSpace(text[end - 1])) --end;
  float drawn = 0;
  for (size_t k = start; k < end; ++k) drawn += advances[k];
  return {start, end, next, drawn};
}

std::vector<LineRange> LineBreaker::breakLines(std::u32string_view paragraph, const std::vector<float>& advances,
                                               const std::vector<bool>& clusterStart, float maxWidth) {
  std::vector<LineRange> lines;
  size_t start = 0;
  // Runs at least once, so an empty paragraph still yields one empty line and keeps its height in
  // the text.
  do {
    lines.push_back(nextLine(paragraph, advances, clusterStart, start, maxWidth));
    start = lines.back().next;
  } while (start < paragraph.size());
  return lines;
}

}  // namespace engine
