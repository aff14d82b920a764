#pragma once

#include "engine/text/Language.h"
#include "engine/text/detail/TextRun.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class FontLibrary;

// Cuts a range of a paragraph into runs wherever the direction, the script or
// the font changes. Spaces, digits and marks belong to the script around them,
// so an Arabic phrase with spaces stays one run and keeps its letters joined.
class RunSplitter {
 public:
  RunSplitter(const FontLibrary& fonts, Language language, bool display = false)
      : fonts_(fonts), language_(language), display_(display) {}

  std::vector<TextRun> split(std::u32string_view paragraph, const std::vector<std::uint8_t>& levels, size_t start,
                             size_t end) const;

 private:
  std::vector<std::uint32_t> resolvedScripts(std::u32string_view paragraph, size_t start, size_t end) const;

  const FontLibrary& fonts_;
  Language language_;
  bool display_;
};

}  // namespace engine
