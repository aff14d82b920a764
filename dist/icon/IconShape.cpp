/*
 * Builds shapes, turns each kind into a polygon outline, and tests or cuts that outline against a
 * convex polygon. Both the test and the cut rest on the sign of Side, so the convex polygon must
 * run clockwise with y down. Colours depend on y alone, so cutting a shape does not shift its
 * gradient.
 */
#include "IconShape.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr float kPi = 3.14159265f;

using Point = std::array<float, 2>;

// Positive when p lies on the inner side of the edge a → b of a clockwise
// (y down) polygon.
float Side(const Point& a, const Point& b, const Point& p) {
  // Cross product: for the edge (0,0) to (10,0), the point (5,5) below it gives 50, so it is
  // inside.
  return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
}

// Pushes steps + 1 points, both ends included.
void Arc(std::vector<std::array<float, 2>>& out, float cx, float cy, float r, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = from + (to - from) * float(i) / float(steps);
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}
}  // namespace

IconColor IconColor::Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

std::string IconColor::Svg() const {
  // Room for "#", six digits and the terminator; the clamp below keeps each channel to two digits.
  char text[8];
  auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(r), byte(g), byte(b));
  return text;
}

IconShape IconShape::Polygon(std::vector<std::array<float, 2>> points, IconColor fill) {
  IconShape s;
  s.kind = Kind::Polygon;
  s.points = std::move(points);
  s.top = s.bottom = fill;
  return s;
}

IconShape IconShape::Circle(float cx, float cy, float r, IconColor fill) {
  IconShape s;
  s.kind = Kind::Circle;
  s.x = cx;
  s.y = cy;
  s.radius = r;
  s.top = s.bottom = fill;
  return s;
}

IconShape IconShape::RoundedRect(float x, float y, float w, float h, float r, IconColor fill) {
  IconShape s;
  s.kind = Kind::RoundedRect;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.radius = r;
  s.top = s.bottom = fill;
  return s;
}

IconShape& IconShape::Gradient(IconColor to, float fromY, float toY) {
  // The fill given at construction stays as the top colour, reached at fromY. Returning the shape
  // lets the call be chained onto a factory.
  bottom = to;
  gradientFrom = fromY;
  gradientTo = toY;
  return *this;
}

bool IconShape::HasGradient() const {
  return top.r != bottom.r || top.g != bottom.g || top.b != bottom.b || top.a != bottom.a;
}

IconColor IconShape::ColorAt(float y) const {
  // An empty or reversed range yields the top colour throughout; beyond a valid range the clamp
  // holds the nearer end colour.
  float t = gradientTo > gradientFrom ? (y - gradientFrom) / (gradientTo - gradientFrom) : 0;
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
          top.a + (bottom.a - top.a) * t};
}

std::vector<std::array<float, 2>> IconShape::Outline() const {
  std::vector<std::array<float, 2>> out;
  switch (kind) {
    case Kind::Polygon: return points;
    case Kind::Circle:
      Arc(out, x, y, radius, 0, 2 * kPi, 96);
      // The full turn ends on its first point, which must not appear twice.
      out.pop_back();
      return out;
    case Kind::RoundedRect: {
      // A 100 by 20 box with radius 30 gets 10, so opposite corners cannot overlap.
      const float r = std::fmin(radius, std::fmin(w, h) / 2);
      // Top right, bottom right, bottom left, top left: clockwise, as the outline needs when it
      // serves as the convex polygon.
      Arc(out, x + w - r, y + r, r, -kPi / 2, 0, 16);
      Arc(out, x + w - r, y + h - r, r, 0, kPi / 2, 16);
      Arc(out, x + r, y + h - r, r, kPi / 2, kPi, 16);
      Arc(out, x + r, y + r, r, kPi, 1.5f * kPi, 16);
      return out;
    }
  }
  return out;
}

bool IconShape::Inside(const std::vector<std::array<float, 2>>& convex) const {
  // Testing corners is enough because the other polygon is convex. A point on its edge counts as
  // inside.
  for (const Point& p : Outline())
    for (std::size_t i = 0; i < convex.size(); ++i)
      if (Side(convex[i], convex[(i + 1) % convex.size()], p) < 0) return false;
  return true;
}

// Sutherland-Hodgman: the outline cut by each edge of the convex polygon in turn.
std::vector<std::array<float, 2>> IconShape::ClippedOutline(const std::vector<std::array<float, 2>>& convex) const {
  std::vector<Point> poly = Outline();
  for (std::size_t e = 0; e < convex.size() && !poly.empty(); ++e) {
    const Point& a = convex[e];
    const Point& b = convex[(e + 1) % convex.size()];
    std::vector<Point> kept;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Point& p = poly[i];
      const Point& q = poly[(i + 1) % poly.size()];
      const float sp = Side(a, b, p), sq = Side(a, b, q);
      if (sp >= 0) kept.push_back(p);
      // The edge crosses the cutting line, so the crossing point is kept. The signs differ, so sp
      // - sq is never zero: 3 and -1 give t = 0.75.
      if ((sp >= 0) != (sq >= 0)) {
        const float t = sp / (sp - sq);
        kept.push_back({p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t});
      }
    }
    poly = std::move(kept);
  }
  return poly;
}
