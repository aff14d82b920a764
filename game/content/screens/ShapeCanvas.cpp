/*
 * Paints anti-aliased shapes into an array of float colours and turns the result into RGBA bytes
 * or a sprite. A fill evaluates its distance function at every pixel centre, blends the colour by
 * coverage and keeps the smallest distance so far in silhouette_. Pixels() uses those distances to
 * lay the rim under the finished picture, so the rim doesn't depend on the order of painting.
 */
#include "game/content/screens/ShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using Distance = ShapeCanvas::Distance;

// On a 128 by 64 canvas pixel_ is 2 / 64 = 0.03125 and x runs from -2 to 2. The silhouette starts
// at the largest float, so an empty canvas gets no rim.
ShapeCanvas::ShapeCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixel_(2.f / static_cast<float>(std::min(width, height))),
      pixels_(static_cast<size_t>(width * height), Color{0, 0, 0, 0}),
      silhouette_(static_cast<size_t>(width * height), std::numeric_limits<float>::max()) {}

glm::vec2 ShapeCanvas::At(int x, int y) const {
  // The shorter side spans -1..1; the longer one runs further out.
  return {(x + 0.5f - width_ / 2.f) * pixel_, (height_ / 2.f - y - 0.5f) * pixel_};
}

// Source-over with straight alpha: colours are weighted by alpha, then divided by the joint alpha.
// Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75.
void ShapeCanvas::Blend(int i, Color c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  Color& d = pixels_[static_cast<size_t>(i)];
  const float out = a + d.a * (1 - a);
  auto mix = [&](float s, float t) { return out > 0 ? (s * a + t * d.a * (1 - a)) / out : 0.f; };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out};
}

void ShapeCanvas::Fill(const Distance& shape, Color color) { FillGradient(shape, color, color); }

// The gradient spans the canvas height, not the shape's, so a small shape shows just a slice of
// it.
void ShapeCanvas::FillGradient(const Distance& shape, Color top, Color bottom) {
  for (int y = 0; y < height_; ++y) {
    const float t = height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0;
    const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                  top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < width_; ++x) {
      const int i = y * width_ + x;
      const float d = shape(At(x, y));
      // Recorded whatever the colour's alpha, so even a transparent fill extends the rim.
      silhouette_[static_cast<size_t>(i)] = std::min(silhouette_[static_cast<size_t>(i)], d);
      // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
      // outside.
      Blend(i, c, std::clamp(0.5f - d / pixel_, 0.f, 1.f));
    }
  }
}

std::vector<std::uint8_t> ShapeCanvas::Pixels() const {
  std::vector<std::uint8_t> out(static_cast<size_t>(width_ * height_ * 4));
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    Color c = pixels_[i];
    if (rimWidth_ > 0) {
      // The rim lies under the picture: painted pixels keep their colour.
      const float cover = std::clamp(0.5f - (silhouette_[i] - rimWidth_) / pixel_, 0.f, 1.f) * rim_.a;
      const float out = c.a + cover * (1 - c.a);
      auto mix = [&](float s, float r) { return out > 0 ? (s * c.a + r * cover * (1 - c.a)) / out : 0.f; };
      c = {mix(c.r, rim_.r), mix(c.g, rim_.g), mix(c.b, rim_.b), out};
    }
    out[i * 4] = byte(c.r), out[i * 4 + 1] = byte(c.g), out[i * 4 + 2] = byte(c.b), out[i * 4 + 3] = byte(c.a);
  }
  return out;
}

SpriteRef ShapeCanvas::ToSprite() const {
  auto texture = std::make_shared<engine::Texture>(width_, height_);
  texture->update(0, 0, width_, height_, Pixels());
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  return sprite;
}

Distance ShapeCanvas::Circle(glm::vec2 c, float r) {
  return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

// The radius is taken off the half size before it is added back, so rounding doesn't enlarge the
// box. With half (0.5, 0.3) and radius 0.1, a point (0.5, 0) from the centre gives q = (0.1, -0.2)
// and distance 0.
Distance ShapeCanvas::Box(glm::vec2 c, glm::vec2 half, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - c) - half + radius;
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
  };
}

// The ends must differ, because the projection is divided by the segment's squared length.
Distance ShapeCanvas::Capsule(glm::vec2 a, glm::vec2 b, float r) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - r;
  };
}

// Tracks the squared distance to the nearest edge and flips the sign at each edge a horizontal ray
// crosses, so concave outlines and either winding work. Needs at least one point.
Distance ShapeCanvas::Polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

// Outer and inner vertices alternate, starting straight up when turn is 0; five points give ten
// vertices 36 degrees apart.
Distance ShapeCanvas::Star(glm::vec2 c, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + 3.14159265f / 2 + 3.14159265f * i / points;
    const float r = i % 2 ? inner : outer;
    v.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  return Polygon(std::move(v));
}

// The width straddles r: 0.5 with width 0.2 covers radii 0.4 to 0.6.
Distance ShapeCanvas::Ring(glm::vec2 c, float r, float width) {
  return [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width / 2; };
}

// Operands are captured by value, so the result can outlive them.
Distance ShapeCanvas::Minus(Distance a, Distance b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Distance ShapeCanvas::Union(Distance a, Distance b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Distance ShapeCanvas::Intersect(Distance a, Distance b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}
