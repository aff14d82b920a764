/*
 * Turns one broken line into positioned glyph data. The line is split into runs again over its own
 * range, the runs are reordered from their bidi levels, and each is shaped with the line as
 * context. Glyph lengths are scaled from font units to ems, so faces with different units can
 * share a line.
 */
#include "engine/text/detail/LineShaper.h"

#include "engine/text/FontFace.h"
#include "engine/text/detail/BidiLevels.h"
#include "engine/text/detail/Paragraph.h"
#include "engine/text/detail/RunShaper.h"
#include "engine/text/detail/RunSplitter.h"

namespace engine {

ShapedLine LineShaper::shape(const Paragraph& paragraph, const LineRange& line) const {
  ShapedLine out;
  const std::vector<TextRun> runs = splitter_.split(paragraph.text(), paragraph.levels(), line.start, line.end);
  std::vector<std::uint8_t> runLevels;
  runLevels.reserve(runs.size());
  for (const TextRun& run : runs) runLevels.push_back(run.level);
  for (size_t index : BidiLevels::visualOrder(runLevels)) {
    const TextRun& run = runs[index];
    // Without a face there is nothing to draw, so the run adds neither glyphs nor width.
    if (!run.face) continue;
    const float perUnit = 1.0f / static_cast<float>(run.face->unitsPerEm());
    for (const ShapedGlyph& g : shaper_.shape(paragraph.text(), line.start, line.end, run)) {
      out.glyphs.push_back({g.glyph, g.cluster, run.face, g.advance * perUnit, g.offsetX * perUnit, g.offsetY * perUnit,
                            run.level % 2 == 1});
      out.width += g.advance * perUnit;
    }
  }
  return out;
}

}  // namespace engine
