#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class FontFace;

// A stretch of one paragraph shaped in one go: one direction, one script, one face.
struct TextRun {
  size_t start = 0;
  size_t end = 0;
  std::uint8_t level = 0;    // bidi embedding level; odd runs right to left
  std::uint32_t script = 0;  // ISO 15924 tag as HarfBuzz spells it
  const FontFace* face = nullptr;
};

}  // namespace engine
