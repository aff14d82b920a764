/*
 * Shapes a single run with HarfBuzz and returns its glyphs with paragraph-based cluster indices.
 * The buffer is created once, cleared and refilled on each call, and destroyed with the shaper.
 */
#include "engine/text/detail/RunShaper.h"

#include "engine/text/FontFace.h"

#include <hb.h>

namespace engine {

RunShaper::RunShaper(Language language) : language_(language), buffer_(hb_buffer_create()) {}

RunShaper::~RunShaper() { hb_buffer_destroy(buffer_); }

// Although const, this rewrites the shared buffer, so one RunShaper must not shape on two threads
// at once. The run has to lie inside the context range.
std::vector<ShapedGlyph> RunShaper::shape(std::u32string_view paragraph, size_t contextStart, size_t contextEnd,
                                          const TextRun& run) const {
  std::vector<ShapedGlyph> glyphs;
  if (!run.face || run.end <= run.start) return glyphs;
  hb_buffer_clear_contents(buffer_);
  const auto* text = reinterpret_cast<const uint32_t*>(paragraph.data() + contextStart);
  // HarfBuzz takes the run relative to the context: with context 10 to 30 and run 14 to 20 it gets
  // length 20, offset 4 and count 6.
  hb_buffer_add_utf32(buffer_, text, static_cast<int>(contextEnd - contextStart),
                      static_cast<unsigned>(run.start - contextStart), static_cast<int>(run.end - run.start));
  hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
  hb_buffer_set_language(buffer_, hb_language_from_string(languageTag(language_), -1));
  hb_shape(run.face->shapingFont(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i)
    glyphs.push_back({infos[i].codepoint, static_cast<std::uint32_t>(infos[i].cluster + contextStart),
                      positions[i].x_advance, positions[i].x_offset, positions[i].y_offset});
  return glyphs;
}

}  // namespace engine
