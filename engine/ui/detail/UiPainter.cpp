/*
 * Draws the collected widgets in two passes. The first builds a mesh for each entry and lets the
 * enabled tints change it; the second moves the vertices to the screen and adds the quads in list
 * order, clipped where needed. Building everything first matters because a text may reset the
 * glyph atlas, which would spoil quads already sent.
 */
#include "engine/ui/detail/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/OverlayBatch.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexTint.h"

namespace engine {

namespace {

// One corner with alpha above zero is enough to keep a quad, so gradients that fade out still
// draw.
bool invisible(const UiQuad& quad) {
  for (const UiVertex& v : quad)
    if (v.color.a > 0) return false;
  return true;
}

OverlayVertex toScreen(const UiVertex& v, const glm::mat3& m) {
  const glm::vec3 p = m * glm::vec3(v.position, 1);
  return {{p.x, p.y}, v.uv, OverlayBatch::toBytes(v.color)};
}

}  // namespace

void UiPainter::paint(const std::vector<UiDrawEntry>& entries, const GlyphAtlas& atlas, OverlayBatch& batch) {
  const std::uint64_t generation = atlas.generation();
  build(entries);
  // A text late in the list filled the atlas and wiped it: the earlier ones point at nothing now.
  if (atlas.generation() != generation) build(entries);
  emit(entries, batch);
}

void UiPainter::build(const std::vector<UiDrawEntry>& entries) {
  // Replaces every mesh with an empty one, so a second build in the same paint does not add to the
  // first one's quads.
  meshes_.assign(entries.size(), {});
  for (size_t i = 0; i < entries.size(); ++i) {
    const UiDrawEntry& e = entries[i];
    e.graphic->buildMesh(meshes_[i], e.rect, e.pixelScale);
    for (VertexTint* tint : e.graphic->gameObject().getComponents<VertexTint>())
      if (tint->isEnabled()) tint->modify(meshes_[i], e.rect);
  }
}

void UiPainter::emit(const std::vector<UiDrawEntry>& entries, OverlayBatch& batch) const {
  bool scissored = false;
  ScreenRect current;
  for (size_t i = 0; i < entries.size(); ++i) {
    const UiDrawEntry& e = entries[i];
    // Neighbours with the same clip share one scissor. On a change the old one is popped before
    // the next is pushed, so clips from this loop never nest.
    if (e.clipped != scissored || (e.clipped && !(e.clip == current))) {
      if (scissored) batch.popScissor();
      if (e.clipped) batch.pushScissor(e.clip);
      scissored = e.clipped;
      current = e.clip;
    }
    const Texture* texture = e.graphic->texture();
    for (const UiQuad& quad : meshes_[i].quads) {
      if (invisible(quad)) continue;
      batch.addQuad({toScreen(quad[0], e.toScreen), toScreen(quad[1], e.toScreen), toScreen(quad[2], e.toScreen),
                     toScreen(quad[3], e.toScreen)},
                    texture);
    }
  }
  // Closes the clip of the last entry, which no later entry would end.
  if (scissored) batch.popScissor();
}

}  // namespace engine
