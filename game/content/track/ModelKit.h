#pragma once
// Writes flat-shaded parts into one mesh builder at places given in the
// model's own space, so a whole model (or a segment's scenery) becomes one
// mesh and one draw. Everything sits on a base placement that callers may
// move (a side of the street, a lane).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/core/Color.h"
#include "engine/render/MeshBuilder.h"

class ModelKit {
 public:
  explicit ModelKit(engine::MeshBuilder& builder) : b_(builder) {}

  void SetBase(const glm::mat4& base) { base_ = base; }
  const glm::mat4& Base() const { return base_; }

  void Box(glm::vec3 centre, glm::vec3 size, engine::Color c, glm::vec3 eulerDegrees = {});
  // A box standing on `foot`: its bottom face centred there.
  void Block(glm::vec3 foot, glm::vec3 size, engine::Color c) { Box(foot + glm::vec3(0, size.y / 2, 0), size, c); }
  void Rounded(glm::vec3 centre, glm::vec3 size, float radius, engine::Color c);
  // Standing along y unless turned.
  void Cylinder(glm::vec3 centre, float radius, float height, engine::Color c, int segments = 10,
                glm::vec3 eulerDegrees = {});
  void Sphere(glm::vec3 centre, float radius, engine::Color c, int segments = 8);
  // An outline in x–y made solid along z.
  void Extrusion(glm::vec3 centre, std::span<const glm::vec2> outline, float depth, engine::Color c,
                 glm::vec3 eulerDegrees = {});
  void Cone(glm::vec3 base, float radius, float height, engine::Color c, int segments = 8);

  engine::MeshBuilder& Builder() { return b_; }

 private:
  void Place(glm::vec3 centre, glm::vec3 eulerDegrees, engine::Color c);

  engine::MeshBuilder& b_;
  glm::mat4 base_{1.f};
};
