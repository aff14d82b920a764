#pragma once

#include "engine/ui/UiMesh.h"
#include "engine/ui/detail/UiTree.h"

#include <vector>

namespace engine {

class GlyphAtlas;
class OverlayBatch;

// Builds every listed graphic's quads, runs its vertex tints and adds them to
// the overlay in screen pixels, with the clip rectangles they are under.
class UiPainter {
 public:
  void paint(const std::vector<UiDrawEntry>& entries, const GlyphAtlas& atlas, OverlayBatch& batch);

 private:
  void build(const std::vector<UiDrawEntry>& entries);
  void emit(const std::vector<UiDrawEntry>& entries, OverlayBatch& batch) const;

  std::vector<UiMesh> meshes_;
};

}  // namespace engine
