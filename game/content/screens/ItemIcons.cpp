/*
 * Paints the item icons in memory and keeps each one after its first use. Shapes are signed
 * distance functions over a square from -1 to 1 with y up; small helpers give the basic forms, and
 * unite and cut combine them. A paint function makes a Canvas, lays shapes on it with Fill from
 * back to front, and Build turns the pixels into a sprite. ItemIcons::Icon picks the paint
 * function for a kind and stores its result in a static table.
 */
#include "game/content/screens/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

using engine::Color;

namespace {
constexpr int kSize = 128;
constexpr float kPixel = 2.f / kSize;  // one pixel in the icon's [-1, 1] space
const Color kRim = Color::rgb255(24, 22, 40);

// Signed distance: negative inside.
using Shape = std::function<float(glm::vec2)>;

// Taking round off the half size and then off the distance rounds the corners without growing the
// box: with half 0.7 and round 0.1, a point 0.7 to the side of the centre still gives 0.1 - 0.1 =
// 0. Keep round within the smaller half, or the ends fall short.
float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round = 0) {
  glm::vec2 d = glm::abs(p - centre) - half + glm::vec2(round);
  return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.f) - round;
}
float circle(glm::vec2 p, glm::vec2 centre, float r) { return glm::length(p - centre) - r; }
// h places the nearest point between a and b, held to 0..1 so the ends become round caps. The two
// ends must differ, or this divides zero by zero.
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  glm::vec2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
  return glm::length(pa - ba * h) - r;
}
float unite(float a, float b) { return std::min(a, b); }
float cut(float a, float b) { return std::max(a, -b); }
// A triangle by its corners (counter-clockwise or not).
float triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto edge = [&](glm::vec2 u, glm::vec2 v) {
    glm::vec2 e = v - u, w = p - u;
    return (e.x * w.y - e.y * w.x) / glm::length(e);
  };
  // The sign of the doubled area tells the winding; s flips clockwise corners so that inside is
  // positive for all three edges.
  float s = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.f : -1.f;
  // Past a corner this measures to the extended edges, not to the corner itself, so a rim ends in
  // a point there and not in a curve.
  return -std::min({edge(a, b) * s, edge(b, c) * s, edge(c, a) * s});
}

class Canvas {
 public:
  Canvas() : pixels_(kSize * kSize * 4, 0) {}
  // Paints the shape with a dark rim of `rim` icon units around it.
  void Fill(const Shape& shape, Color c, float rim = 0.06f) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Texture rows run top to bottom; the icon's y points up.
        glm::vec2 p{(x + 0.5f) * kPixel - 1, 1 - (y + 0.5f) * kPixel};
        float d = shape(p);
        // The rim is the same shape grown by `rim`, painted first so that the colour covers all
        // but its outer band. A see-through colour would show it beneath, so such a fill needs a
        // rim of 0.
        if (rim > 0) Over(x, y, kRim, Coverage(d - rim));
        Over(x, y, c, Coverage(d));
      }
  }
  SpriteRef Build() const {
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    texture->update(0, 0, kSize, kSize, pixels_);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    return sprite;
  }

 private:
  // Softens the edge over one pixel: a centre right on the outline gives 0.5, half a pixel inside
  // gives 1, half a pixel outside gives 0.
  static float Coverage(float d) { return std::clamp(0.5f - d / kPixel, 0.f, 1.f); }
  // Blends over the stored pixel, whose colour is not multiplied by alpha. Dividing by outA keeps
  // soft edges from darkening: half-covered white over an empty pixel stores colour 255 with alpha
  // 128.
  void Over(int x, int y, Color c, float a) {
    if (a <= 0) return;
    std::uint8_t* px = &pixels_[(y * kSize + x) * 4];
    const float srcA = a * c.a, dstA = px[3] / 255.f, outA = srcA + dstA * (1 - srcA);
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
      float dst = px[i] / 255.f;
      float out = outA > 0 ? (src[i] * srcA + dst * dstA * (1 - srcA)) / outA : 0;
      px[i] = static_cast<std::uint8_t>(std::lround(255 * out));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(255 * outA));
  }
  std::vector<std::uint8_t> pixels_;
};

SpriteRef paintHoverboard() {
  Canvas c;
  c.Fill([](glm::vec2 p) { return box(p, {0, -0.55f}, {0.7f, 0.1f}, 0.1f); }, Color::rgb255(90, 230, 255, 200), 0);
  c.Fill(
      [](glm::vec2 p) {
        // Turning the sample point clockwise by about 20 degrees shows the deck turned the other
        // way, right end up. The squares of 0.94 and 0.34 add up to 0.9992, so distances and the
        // rim's width hold. The stripe below must use the same turn.
        glm::vec2 q{p.x * 0.94f + p.y * 0.34f, -p.x * 0.34f + p.y * 0.94f};  // tilted deck
        return box(q, {0, 0}, {0.82f, 0.2f}, 0.2f);
      },
      Color::rgb255(250, 200, 40));
  c.Fill(
      [](glm::vec2 p) {
        glm::vec2 q{p.x * 0.94f + p.y * 0.34f, -p.x * 0.34f + p.y * 0.94f};
        return box(q, {0, 0}, {0.6f, 0.05f});
      },
      Color::rgb255(230, 60, 90), 0);
  return c.Build();
}

SpriteRef paintSneaker() {
  Canvas c;
  const Color green = Color::rgb255(60, 230, 120);
  c.Fill(
      [](glm::vec2 p) {
        // One united shape gets one rim around both boxes; two separate fills would leave a dark
        // line where they meet.
        float body = unite(box(p, {0.1f, -0.25f}, {0.72f, 0.22f}, 0.2f), box(p, {-0.35f, 0.1f}, {0.28f, 0.35f}, 0.15f));
        return body;
      },
      green);
  c.Fill([](glm::vec2 p) { return box(p, {0.1f, -0.52f}, {0.78f, 0.08f}, 0.06f); }, Color::rgb255(255, 150, 30), 0.04f);
  c.Fill(
      [](glm::vec2 p) {
        return unite(triangle(p, {-0.6f, 0.25f}, {-0.95f, 0.75f}, {-0.5f, 0.55f}),
                     triangle(p, {-0.62f, 0.05f}, {-1.0f, 0.35f}, {-0.6f, 0.3f}));
      },
      Color::rgb255(250, 250, 245), 0.04f);
  for (float x : {-0.05f, 0.2f})
    c.Fill(
        [x](glm::vec2 p) {
          return segment(p, {x - 0.08f, -0.05f}, {x + 0.08f, -0.15f}, 0.035f);
        },
        Color::rgb255(250, 250, 245), 0);
  return c.Build();
}

SpriteRef paintMagnet() {
  Canvas c;
  auto horseshoe = [](glm::vec2 p) {
    float ring = cut(circle(p, {0, 0.1f}, 0.72f), circle(p, {0, 0.1f}, 0.32f));
    // Cuts the ring below y 0.1, its centre. The legs start at that height and span x 0.32 to 0.72
    // on each side, exactly the ring's band, so the join is flush.
    float arch = cut(ring, box(p, {0, -0.5f}, {1, 0.6f}));
    float legs = unite(box(p, {-0.52f, -0.4f}, {0.2f, 0.5f}), box(p, {0.52f, -0.4f}, {0.2f, 0.5f}));
    return unite(arch, legs);
  };
  c.Fill(horseshoe, Color::rgb255(225, 35, 40));
  c.Fill(
      [](glm::vec2 p) {
        return unite(box(p, {-0.52f, -0.75f}, {0.2f, 0.15f}), box(p, {0.52f, -0.75f}, {0.2f, 0.15f}));
      },
      Color::rgb255(225, 230, 240), 0.04f);
  return c.Build();
}

SpriteRef paintJetpack() {
  Canvas c;
  // Flames come before the tank, whose bottom at y -0.45 then hides the top of the flame's circle
  // at -0.39.
  for (float x : {-0.32f, 0.32f}) {
    c.Fill(
        [x](glm::vec2 p) {
          return unite(triangle(p, {x - 0.2f, -0.45f}, {x + 0.2f, -0.45f}, {x, -0.98f}), circle(p, {x, -0.55f}, 0.16f));
        },
        Color::rgb255(255, 150, 30), 0.03f);
    c.Fill(
        [x](glm::vec2 p) {
          return triangle(p, {x - 0.1f, -0.45f}, {x + 0.1f, -0.45f}, {x, -0.75f});
        },
        Color::rgb255(255, 245, 180), 0);
    c.Fill([x](glm::vec2 p) { return box(p, {x, 0.05f}, {0.22f, 0.5f}, 0.18f); }, Color::rgb255(235, 200, 40));
    c.Fill(
        [x](glm::vec2 p) {
          return unite(box(p, {x, 0.55f}, {0.22f, 0.1f}, 0.08f), circle(p, {x, 0.62f}, 0.16f));
        },
        Color::rgb255(220, 50, 45), 0.04f);
  }
  c.Fill([](glm::vec2 p) { return box(p, {0, 0.1f}, {0.14f, 0.08f}); }, Color::rgb255(80, 86, 100), 0.03f);
  return c.Build();
}

SpriteRef paintMultiplier() {
  Canvas c;
  auto star = [](glm::vec2 p) {
    const float a = std::atan2(p.y, p.x), r = glm::length(p);
    // Eight waves move the edge between radius 0.64 and 0.92, so with the 0.06 rim the points
    // reach 0.98, just inside the canvas.
    const float edge = 0.78f + 0.14f * std::cos(8 * a);
    return r - edge;
  };
  c.Fill(star, Color::rgb255(250, 120, 200));
  c.Fill(
      [](glm::vec2 p) {
        return unite(segment(p, {-0.3f, -0.3f}, {0.3f, 0.3f}, 0.11f), segment(p, {-0.3f, 0.3f}, {0.3f, -0.3f}, 0.11f));
      },
      Color::rgb255(255, 255, 255), 0.05f);
  return c.Build();
}

SpriteRef paintHoverbike() {
  Canvas c;
  c.Fill(
      [](glm::vec2 p) {
        return unite(circle(p, {-0.5f, -0.55f}, 0.22f), circle(p, {0.5f, -0.55f}, 0.22f));
      },
      Color::rgb255(120, 240, 255), 0.03f);
  c.Fill(
      [](glm::vec2 p) {
        return unite(box(p, {0, -0.2f}, {0.85f, 0.22f}, 0.2f), box(p, {0.55f, 0.05f}, {0.25f, 0.22f}, 0.12f));
      },
      Color::rgb255(30, 120, 230));
  c.Fill(
      [](glm::vec2 p) {
        return box(p, {-0.22f, 0.08f}, {0.35f, 0.08f}, 0.07f);
      },
      Color::rgb255(240, 240, 240), 0.04f);
  c.Fill([](glm::vec2 p) { return segment(p, {0.6f, 0.2f}, {0.45f, 0.6f}, 0.06f); }, Color::rgb255(60, 60, 70), 0.03f);
  c.Fill(
      [](glm::vec2 p) {
        return segment(p, {0.3f, 0.62f}, {0.62f, 0.62f}, 0.06f);
      },
      Color::rgb255(60, 60, 70), 0.03f);
  return c.Build();
}

SpriteRef paintHeadStart() {
  Canvas c;
  c.Fill([](glm::vec2 p) { return circle(p, {0, 0}, 0.9f); }, Color::rgb255(40, 200, 120));
  for (float y : {-0.35f, 0.15f})
    c.Fill(
        [y](glm::vec2 p) {
          return unite(segment(p, {-0.42f, y}, {0, y + 0.38f}, 0.1f), segment(p, {0, y + 0.38f}, {0.42f, y}, 0.1f));
        },
        Color::rgb255(255, 255, 255), 0);
  return c.Build();
}

SpriteRef paintScoreBooster() {
  Canvas c;
  c.Fill([](glm::vec2 p) { return circle(p, {0, 0}, 0.9f); }, Color::rgb255(120, 70, 220));
  c.Fill(
      [](glm::vec2 p) {
        return unite(segment(p, {-0.62f, 0.25f}, {-0.18f, -0.2f}, 0.09f),
                     segment(p, {-0.62f, -0.2f}, {-0.18f, 0.25f}, 0.09f));
      },
      Color::rgb255(255, 255, 255), 0);
  c.Fill(
      [](glm::vec2 p) {
        return unite(segment(p, {0.12f, 0.02f}, {0.62f, 0.02f}, 0.09f),
                     segment(p, {0.37f, 0.27f}, {0.37f, -0.23f}, 0.09f));
      },
      Color::rgb255(255, 220, 60), 0);
  return c.Build();
}
}  // namespace

SpriteRef ItemIcons::Icon(Kind kind) {
  // One slot per kind, indexed by the enum value, so the size must grow with Kind. s is a
  // reference: the cases below write straight into the table.
  static std::vector<SpriteRef> made(8);
  SpriteRef& s = made[kind];
  if (s) return s;
  switch (kind) {
    case hoverboard: s = paintHoverboard(); break;
    case sneaker: s = paintSneaker(); break;
    case magnet: s = paintMagnet(); break;
    case jetpack: s = paintJetpack(); break;
    case multiplier: s = paintMultiplier(); break;
    case hoverbike: s = paintHoverbike(); break;
    case headStart: s = paintHeadStart(); break;
    case scoreBooster: s = paintScoreBooster(); break;
  }
  return s;
}

std::vector<SpriteRef> ItemIcons::ListIconItem() {
  return {Icon(hoverboard), Icon(sneaker), Icon(magnet), Icon(jetpack), Icon(multiplier), Icon(hoverbike)};
}
