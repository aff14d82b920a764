#include "engine/ui/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.colour == b.colour && a.anchor == b.anchor && a.box == b.box &&
           a.wrap == b.wrap && a.richText == b.richText && a.bestFit == b.bestFit &&
           a.minSize == b.minSize && a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing &&
           a.language == b.language && a.display == b.display;
}

} // namespace

TextStyle Text::styleFor(glm::vec2 box, float pixelScale) const {
    const Color c = effectiveColor();
    TextStyle style;
    style.fontSize = fontSize * pixelScale;
    style.colour = {c.r, c.g, c.b, c.a};
    style.anchor = alignment;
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

void Text::buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale) {
    if (pixelScale <= 0) return;
    refresh(rect, pixelScale);
    for (const GlyphQuad& q : laidOut_.quads) {
        const UiRect box{rect.min + q.min / pixelScale, rect.min + q.max / pixelScale};
        mesh.addRect(box, {q.colour.r, q.colour.g, q.colour.b, q.colour.a}, q.uvMin, q.uvMax);
    }
}

const Texture* Text::texture() const { return Ui::glyphTexture(); }

glm::vec2 Text::preferredSize() const {
    TextStyle style = styleFor({0, 0}, 1);
    style.bestFit = false;
    return Ui::textLayout().layout(text, style).extent;
}

} // namespace engine
