/*
 * Measures a paragraph once at construction and answers line breaking from the stored widths.
 * Splitting and shaping fill two arrays with one entry per character, which LineBreaker then reads
 * for whatever width is asked.
 */
#include "engine/text/detail/Paragraph.h"

#include "engine/text/FontFace.h"
#include "engine/text/detail/BidiLevels.h"
#include "engine/text/detail/RunShaper.h"
#include "engine/text/detail/RunSplitter.h"

namespace engine {

Paragraph::Paragraph(std::u32string_view text, size_t offset, bool preferRightToLeft, const RunSplitter& splitter,
                     const RunShaper& shaper)
    : text_(text),
      offset_(offset),
      levels_(BidiLevels::resolve(text, preferRightToLeft)),
      advances_(text.size(), 0.0f),
      clusterStart_(text.size(), false) {
  measure(splitter, shaper);
}

void Paragraph::measure(const RunSplitter& splitter, const RunShaper& shaper) {
  for (const TextRun& run : splitter.split(text_, levels_, 0, text_.size())) {
    if (!run.face) continue;
    const float perUnit = 1.0f / static_cast<float>(run.face->unitsPerEm());
    for (const ShapedGlyph& glyph : shaper.shape(text_, 0, text_.size(), run)) {
      // Added up because several glyphs can share a cluster. A ligature for "fi" puts its whole
      // advance on f; i keeps 0 and is not marked, so no line is cut inside it.
      advances_[glyph.cluster] += static_cast<float>(glyph.advance) * perUnit;
      clusterStart_[glyph.cluster] = true;
    }
  }
  // The first character may have produced no glyph, for instance when its run has no face.
  if (!clusterStart_.empty()) clusterStart_[0] = true;
}

std::vector<LineRange> Paragraph::lines(float maxWidthEm) const {
  return LineBreaker::breakLines(text_, advances_, clusterStart_, maxWidthEm);
}

}  // namespace engine
