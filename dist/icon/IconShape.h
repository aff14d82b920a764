#pragma once
// One filled shape of the game's icon, in a 512 × 512 design square with the
// origin at the top left: a polygon, a circle or a rounded rectangle, filled
// with a colour or a vertical gradient between two colours.
#include <array>
#include <string>
#include <vector>

struct IconColor {
  float r = 0, g = 0, b = 0, a = 1;
  static IconColor Hex(unsigned rgb, float alpha = 1);
  std::string Svg() const;  // "#rrggbb"
};

struct IconShape {
  enum class Kind { Polygon, Circle, RoundedRect };
  Kind kind = Kind::Polygon;
  std::vector<std::array<float, 2>> points;      // Polygon
  float x = 0, y = 0, w = 0, h = 0, radius = 0;  // Circle: centre x, y and radius; RoundedRect: box and corner
  IconColor top, bottom;                         // the same for a plain fill
  float gradientFrom = 0, gradientTo = 512;      // design y where the gradient runs

  static IconShape Polygon(std::vector<std::array<float, 2>> points, IconColor fill);
  static IconShape Circle(float cx, float cy, float r, IconColor fill);
  static IconShape RoundedRect(float x, float y, float w, float h, float r, IconColor fill);
  IconShape& Gradient(IconColor to, float fromY, float toY);

  bool HasGradient() const;
  IconColor ColorAt(float designY) const;
  // The outline as a polygon (circles and corners as fine arcs).
  std::vector<std::array<float, 2>> Outline() const;
  // Whether every point of the outline lies inside a convex polygon given
  // clockwise (as seen with y down), and the outline cut to it.
  bool Inside(const std::vector<std::array<float, 2>>& convex) const;
  std::vector<std::array<float, 2>> ClippedOutline(const std::vector<std::array<float, 2>>& convex) const;
};
