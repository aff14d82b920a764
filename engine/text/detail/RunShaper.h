#pragma once

#include "engine/text/Language.h"
#include "engine/text/detail/TextRun.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct hb_buffer_t;

namespace engine {

// A shaped glyph in font units of its run's face, in display order.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // index of the first character it draws, in the paragraph
  std::int32_t advance = 0;
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
};

// HarfBuzz shaping of runs. The context range lets joining and kerning see the
// neighbours of a run without drawing them (an Arabic word cut by a colour
// change or a font switch keeps its connected forms).
class RunShaper {
 public:
  explicit RunShaper(Language language);
  ~RunShaper();
  RunShaper(const RunShaper&) = delete;
  RunShaper& operator=(const RunShaper&) = delete;

  std::vector<ShapedGlyph> shape(std::u32string_view paragraph, size_t contextStart, size_t contextEnd,
                                 const TextRun& run) const;

 private:
  Language language_;
  hb_buffer_t* buffer_;
};

}  // namespace engine
