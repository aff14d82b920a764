/*
 * Lays out text in screen pixels and turns the glyphs into rectangles in the widget's own units.
 * buildMesh first calls refresh, which reuses the stored layout while text, style and glyph atlas
 * are unchanged, then draws shadow, rim and fill from that one layout. The layout engine and the
 * glyph texture come from Ui and are not owned here.
 */
#include "engine/ui/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {

// refresh relies on this to spot changes: a style field set in styleFor but not compared here
// would leave an old layout on screen.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.colour == b.colour && a.anchor == b.anchor && a.box == b.box &&
         a.wrap == b.wrap && a.richText == b.richText && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.language == b.language && a.display == b.display;
}

}  // namespace

TextStyle Text::styleFor(glm::vec2 box, float pixelScale) const {
  const Color c = effectiveColor();
  TextStyle style;
  style.fontSize = fontSize * pixelScale;
  style.colour = {c.r, c.g, c.b, c.a};
  style.anchor = alignment;
  // Box and font sizes are scaled to pixels together, so lines break in proportion to the widget.
  style.box = box * pixelScale;
  style.wrap = wrap;
  style.richText = richText;
  style.bestFit = bestFit;
  style.minSize = minSize * pixelScale;
  style.maxSize = maxSize * pixelScale;
  style.lineSpacing = lineSpacing;
  style.language = language.value_or(Ui::language());
  style.display = display;
  return style;
}

void Text::refresh(const UiRect& rect, float pixelScale) {
  TextLayout& layout = Ui::textLayout();
  const TextStyle style = styleFor(rect.size(), pixelScale);
  // Only a change (or a wiped atlas) costs a new layout; most texts sit still for seconds.
  if (hasLayout_ && laidText_ == text && sameStyle(laidStyle_, style) &&
      laidOut_.atlasGeneration == layout.atlas().generation())
    return;
  laidOut_ = layout.layout(text, style);
  laidText_ = text;
  laidStyle_ = style;
  pixelScale_ = pixelScale;
  hasLayout_ = true;
}

void Text::addGlyphs(UiMesh& mesh, const UiRect& rect, float pixelScale, glm::vec2 offset, const Color* rim) const {
  for (const GlyphQuad& q : laidOut_.quads) {
    // The quads are in pixels from the rectangle's minimum corner; dividing by the scale undoes
    // styleFor. At scale 2, a quad edge at 30 lands 15 units in.
    const UiRect box{rect.min + q.min / pixelScale + offset, rect.min + q.max / pixelScale + offset};
    const Color fill{q.colour.r, q.colour.g, q.colour.b, q.colour.a};
    // The rim's alpha is multiplied by the glyph's, so the outline fades along with the text.
    mesh.addRect(box, rim ? Color{rim->r, rim->g, rim->b, rim->a * fill.a} : fill, q.uvMin, q.uvMax);
  }
}

void Text::buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale) {
  if (pixelScale <= 0) return;
  refresh(rect, pixelScale);
  if (outlineColor.a > 0 && outlineWidth > 0) {
    // Drawn first, so the fill sits on top: the shadow below right, then
    // the rim as eight copies around each glyph.
    const float w = outlineWidth;
    const Color shadow{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * 0.55f};
    // An outline width of 2 puts the shadow 1.6 to the right and 3.6 down.
    addGlyphs(mesh, rect, pixelScale, {w * 0.8f, -w * 1.8f}, &shadow);
    // About the square root of one half, so diagonal copies lie as far out as the straight ones.
    constexpr float d = 0.7071f;
    for (glm::vec2 dir : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(d, d),
                          glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
      addGlyphs(mesh, rect, pixelScale, dir * w, &outlineColor);
  }
  addGlyphs(mesh, rect, pixelScale, {0, 0}, nullptr);
}

const Texture* Text::texture() const { return Ui::glyphTexture(); }

glm::vec2 Text::preferredSize() const {
  // Scale 1 keeps the result in the widget's units. The stored layout is left alone, so each call
  // costs a layout of its own.
  TextStyle style = styleFor({0, 0}, 1);
  style.bestFit = false;
  return Ui::textLayout().layout(text, style).extent;
}

}  // namespace engine
