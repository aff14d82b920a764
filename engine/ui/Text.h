#pragma once

#include "engine/text/LaidOutText.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace engine {

// A text in the widget's rectangle: colour markup and line breaks, shaped for
// the interface language (or its own), wrapped to the width, aligned, and
// with best fit shrunk until it fits. Sizes are reference units; the glyphs
// are drawn at the real pixel size, so they stay sharp on any screen.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
  std::optional<Language> language;  // empty: the interface language
  bool display = false;              // bold display faces (titles, numbers)
  // A rim of this colour around every glyph and a soft drop shadow under
  // it, so a light label reads over bright scenery too; none while its
  // alpha is 0. The width is in reference units.
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 1.6f;

  // Labels let pointers through: a score over the play area must not eat swipes.
  Text() { raycastTarget = false; }

  void buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale) override;
  const Texture* texture() const override;

  // The layout behind the last mesh, in pixels (empty before the first draw).
  const LaidOutText& laidOut() const { return laidOut_; }
  float pixelScale() const { return pixelScale_; }
  // Width and height the text needs on one line per paragraph, in reference units.
  glm::vec2 preferredSize() const;

 private:
  TextStyle styleFor(glm::vec2 box, float pixelScale) const;
  // The glyphs once, moved by `offset` reference units; `rim` replaces their colour, keeping their alpha.
  void addGlyphs(UiMesh& mesh, const UiRect& rect, float pixelScale, glm::vec2 offset, const Color* rim) const;
  void refresh(const UiRect& rect, float pixelScale);

  LaidOutText laidOut_;
  std::string laidText_;
  TextStyle laidStyle_;
  float pixelScale_ = 1;
  bool hasLayout_ = false;
};

}  // namespace engine
