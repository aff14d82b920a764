/*
 * Each part is written in two steps: Place hands the builder a transform and a colour, then a
 * shape call adds geometry around that origin. Place must therefore come first in every method.
 * The base is read at that moment, so moving it affects only parts added later.
 */
#include "game/content/track/ModelKit.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

void ModelKit::Place(glm::vec3 centre, glm::vec3 eulerDegrees, engine::Color c) {
  // The turn is multiplied in last, so a part spins about its own centre and is then moved and set
  // on the base.
  glm::mat4 m = glm::translate(base_, centre);
  if (eulerDegrees != glm::vec3(0)) m = m * glm::mat4_cast(engine::Transform::eulerToQuat(eulerDegrees));
  b_.setTransform(m);
  b_.setColor(c);
}

void ModelKit::Box(glm::vec3 centre, glm::vec3 size, engine::Color c, glm::vec3 eulerDegrees) {
  Place(centre, eulerDegrees, c);
  engine::Shapes::addBox(b_, size);
}

void ModelKit::Rounded(glm::vec3 centre, glm::vec3 size, float radius, engine::Color c) {
  Place(centre, {}, c);
  engine::Shapes::addRoundedBox(b_, size, radius, 1);
}

void ModelKit::Cylinder(glm::vec3 centre, float radius, float height, engine::Color c, int segments,
                        glm::vec3 eulerDegrees) {
  Place(centre, eulerDegrees, c);
  engine::Shapes::addCylinder(b_, radius, height, segments);
}

void ModelKit::Sphere(glm::vec3 centre, float radius, engine::Color c, int segments) {
  Place(centre, {}, c);
  engine::Shapes::addSphere(b_, radius, segments);
}

void ModelKit::Extrusion(glm::vec3 centre, std::span<const glm::vec2> outline, float depth, engine::Color c,
                         glm::vec3 eulerDegrees) {
  Place(centre, eulerDegrees, c);
  engine::Shapes::addExtrusion(b_, outline, depth);
}

void ModelKit::Cone(glm::vec3 base, float radius, float height, engine::Color c, int segments) {
  Place(base, {}, c);
  const float step = 6.2831853f / static_cast<float>(segments);
  const glm::vec3 tip{0, height, 0};
  for (int i = 0; i < segments; ++i) {
    const float a = step * static_cast<float>(i), n = step * static_cast<float>(i + 1);
    const glm::vec3 p{radius * std::cos(a), 0, radius * std::sin(a)};
    const glm::vec3 q{radius * std::cos(n), 0, radius * std::sin(n)};
    // Corner order makes the side faces point outwards and the base, below, point down; swapping
    // two corners would turn a face inside out.
    b_.triangle(p, tip, q);
    b_.triangle(q, {0, 0, 0}, p);
  }
}
