#pragma once

#include "engine/text/detail/LineBreaker.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class RunShaper;
class RunSplitter;

// One line-break-free stretch of text with its bidi levels and the width of each
// character in ems, measured by shaping it once. Line breaking at any font size
// then needs no more shaping, which keeps best fit cheap.
class Paragraph {
 public:
  Paragraph(std::u32string_view text, size_t offset, bool preferRightToLeft, const RunSplitter& splitter,
            const RunShaper& shaper);

  std::u32string_view text() const { return text_; }
  size_t offset() const { return offset_; }  // where it starts in the whole text
  const std::vector<std::uint8_t>& levels() const { return levels_; }

  std::vector<LineRange> lines(float maxWidthEm) const;

 private:
  void measure(const RunSplitter& splitter, const RunShaper& shaper);

  std::u32string_view text_;
  size_t offset_;
  std::vector<std::uint8_t> levels_;
  std::vector<float> advances_;
  std::vector<bool> clusterStart_;
};

}  // namespace engine
