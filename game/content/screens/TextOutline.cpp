/*
 * Rebuilds a text mesh with tinted, shifted copies of its glyphs placed before the originals, so
 * the text itself stays on top.
 */
#include "game/content/screens/TextOutline.h"

#include <cmath>

void TextOutline::modify(engine::UiMesh& mesh, const engine::UiRect&) {
  const std::vector<engine::UiQuad> glyphs = mesh.quads;
  std::vector<engine::UiQuad> out;
  // One shadow, eight rim copies and the original make ten.
  out.reserve(glyphs.size() * 10);
  auto copies = [&](glm::vec2 offset, engine::Color c) {
    for (engine::UiQuad q : glyphs) {
      for (engine::UiVertex& v : q) {
        v.position += offset;
        // Keeping the glyph's own alpha lets rim and shadow fade with the text.
        v.color = {c.r, c.g, c.b, c.a * v.color.a};
      }
      out.push_back(q);
    }
  };
  // The extra drop by `width` keeps the shadow visible below the rim: -3 - 2 = -5 by default.
  if (shadow.a > 0) copies(shadowOffset + glm::vec2(0, -width), shadow);
  if (width > 0 && color.a > 0)
    for (int i = 0; i < 8; ++i) {
      const float a = 3.14159265f * i / 4;
      copies({std::cos(a) * width, std::sin(a) * width}, color);
    }
  out.insert(out.end(), glyphs.begin(), glyphs.end());
  mesh.quads = std::move(out);
}
