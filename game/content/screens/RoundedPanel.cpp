/*
 * Builds a panel's mesh out of layered rounded rectangles that share one generated texture.
 * corners() draws that texture once, with a sharp disc and a blurred one, and nine() stretches
 * either disc over a rectangle as up to nine quads. buildMesh stacks shadow, border, face and
 * gloss in that order, because later quads cover earlier ones. Paint only sets the colours that
 * buildMesh reads.
 */
#include "game/content/screens/RoundedPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

using engine::Color;
using engine::UiMesh;
using engine::UiRect;

namespace {
constexpr int kHalf = 32;  // corner radius in the picture, pixels

// Two discs side by side: a sharp one for faces and borders, a blurred one
// for shadows. Both are white; the vertex colours paint them.
std::shared_ptr<engine::Texture> corners() {
  // The lambda runs on the first call only; after that, panels share the one texture.
  static std::shared_ptr<engine::Texture> texture = [] {
    const int w = kHalf * 4, h = kHalf * 2;
    std::vector<std::uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool soft = x >= kHalf * 2;
        // Distance is taken from the pixel's centre, relative to the centre of its own disc: x = 0
        // gives -31.5.
        const float cx = (soft ? x - kHalf * 2 : x) + 0.5f - kHalf, cy = y + 0.5f - kHalf;
        const float r = std::hypot(cx, cy);
        // The sharp edge fades over one pixel: r = 31.5 gives alpha 0.5.
        float a = std::clamp(kHalf - r, 0.f, 1.f);
        if (soft) {
          const float t = std::clamp(1 - r / kHalf, 0.f, 1.f);
          a = t * t * (3 - 2 * t);
        }
        px[static_cast<size_t>((y * w + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255));
      }
    auto t = std::make_shared<engine::Texture>(w, h);
    t->update(0, 0, w, h, px);
    return t;
  }();
  return texture;
}

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A rounded rectangle as nine quads; `u0` is the left edge of its disc in
// the picture (0 sharp, 0.5 soft). Colours run from `top` to `bottom`.
void nine(UiMesh& mesh, const UiRect& r, float radius, float u0, Color top, Color bottom) {
  const glm::vec2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return;
  // The corner may not pass half of either side: radius 18 on a 100 by 20 panel becomes 10, and
  // the middle row is then empty and gets skipped below.
  const float c = std::max(0.f, std::min({radius, size.x / 2, size.y / 2}));
  const float xs[4] = {r.min.x, r.min.x + c, r.max.x - c, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + c, r.max.y - c, r.max.y};
  // The two inner values are equal, so the middle column stretches a single line of the picture
  // and only the corner quads show the curve.
  const float us[4] = {u0, u0 + 0.25f, u0 + 0.25f, u0 + 0.5f};
  const float vs[4] = {1, 0.5f, 0.5f, 0};  // v runs down the picture, y up the screen
  auto colourAt = [&](float y) { return lerp(bottom, top, (y - r.min.y) / size.y); };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      engine::UiQuad q;
      const float qx[4] = {xs[i], xs[i + 1], xs[i + 1], xs[i]};
      const float qy[4] = {ys[j], ys[j], ys[j + 1], ys[j + 1]};
      const float qu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
      const float qv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
      for (int k = 0; k < 4; ++k) q[k] = {{qx[k], qy[k]}, {qu[k], qv[k]}, colourAt(qy[k])};
      mesh.quads.push_back(q);
    }
}

UiRect inset(const UiRect& r, float by) { return {r.min + by, r.max - by}; }
}  // namespace

const engine::Texture* RoundedPanel::texture() const { return corners().get(); }

void RoundedPanel::Paint(Color base) {
  auto shade = [&](float k) {
    return Color{std::min(1.f, base.r * k), std::min(1.f, base.g * k), std::min(1.f, base.b * k), base.a};
  };
  top = lerp(shade(1.0f), Color{1, 1, 1, base.a}, 0.18f);
  bottom = shade(0.78f);
  border = shade(0.42f);
}

void RoundedPanel::buildMesh(UiMesh& mesh, const UiRect& rect, float) {
  const Color tint = effectiveColor();
  if (shadow.a > 0) {
    const UiRect s{rect.min + shadowOffset - shadowSoftness, rect.max + shadowOffset + shadowSoftness};
    // Only the tint's alpha reaches the shadow, so a coloured tint can fade it but not recolour
    // it.
    const Color sc = mul(shadow, Color{1, 1, 1, tint.a});
    nine(mesh, s, radius + shadowSoftness * 2, 0.5f, sc, sc);
  }
  UiRect face = rect;
  if (borderWidth > 0) {
    const Color bc = mul(border, tint);
    // The border is a full shape under the face, so a see-through face lets its colour show.
    nine(mesh, rect, radius, 0, bc, bc);
    face = inset(rect, borderWidth);
  }
  nine(mesh, face, std::max(0.f, radius - borderWidth), 0, mul(top, tint), mul(bottom, tint));
  if (gloss > 0) {
    const float h = face.size().y;
    const UiRect g{{face.min.x + 3, face.min.y + h * 0.5f}, {face.max.x - 3, face.max.y - 3}};
    // The sheen fades downwards to a quarter: gloss 0.32 ends at 0.08 halfway up the face.
    const Color hi = mul(Color{1, 1, 1, gloss}, Color{1, 1, 1, tint.a});
    nine(mesh, g, std::max(0.f, radius - borderWidth - 3), 0, hi, Color{1, 1, 1, gloss * 0.25f * tint.a});
  }
}
