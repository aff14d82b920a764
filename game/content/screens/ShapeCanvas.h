#pragma once
// A small painter of anti-aliased shapes for the interface's pictures: every
// shape is a signed distance (negative inside) in the canvas's own space,
// x and y from -1 to 1 with y up, so a picture is described once and drawn
// sharp at any pixel size. An outline pass traces the union of every shape
// painted, so an icon keeps a dark rim that reads over any background.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "game/state/Modules.h"

class ShapeCanvas {
 public:
  using Distance = std::function<float(glm::vec2)>;

  ShapeCanvas(int width, int height);

  // Paints `shape` over what is there; `outline` (in canvas units) rims the
  // final picture's silhouette with `rim` when the picture is finished.
  void Fill(const Distance& shape, engine::Color color);
  // A shape painted with a vertical gradient from `top` to `bottom`.
  void FillGradient(const Distance& shape, engine::Color top, engine::Color bottom);
  void SetRim(float width, engine::Color rim) { rimWidth_ = width, rim_ = rim; }

  std::vector<std::uint8_t> Pixels() const;
  SpriteRef ToSprite() const;

  // Distances of the shapes the pictures are made of.
  static Distance Circle(glm::vec2 c, float r);
  static Distance Box(glm::vec2 c, glm::vec2 half, float radius = 0);
  static Distance Capsule(glm::vec2 a, glm::vec2 b, float r);
  static Distance Polygon(std::vector<glm::vec2> points);
  static Distance Star(glm::vec2 c, float outer, float inner, int points, float turn = 0);
  static Distance Ring(glm::vec2 c, float r, float width);
  static Distance Minus(Distance a, Distance b);
  static Distance Union(Distance a, Distance b);
  static Distance Intersect(Distance a, Distance b);

 private:
  glm::vec2 At(int x, int y) const;
  void Blend(int i, engine::Color c, float coverage);

  int width_, height_;
  float pixel_;  // one pixel in canvas units
  std::vector<engine::Color> pixels_;
  std::vector<float> silhouette_;  // the nearest distance to any painted shape
  float rimWidth_ = 0;
  engine::Color rim_{0, 0, 0, 0};
};
