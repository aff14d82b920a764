#pragma once
// The procedural shapes every model is built from, centred on the origin
// (planes lie in x–z facing up; cylinders and capsules stand along y).
// add*() writes into a builder under its transform and colour; the other
// forms return a finished mesh.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

class Shapes {
 public:
  static void addBox(MeshBuilder& b, glm::vec3 size);
  // Edges rounded with `segments` faces per quarter turn (1 gives a chamfer).
  static void addRoundedBox(MeshBuilder& b, glm::vec3 size, float radius, int segments = 2);
  static void addCylinder(MeshBuilder& b, float radius, float height, int segments = 12);
  static void addCapsule(MeshBuilder& b, float radius, float height, int segments = 12);
  static void addSphere(MeshBuilder& b, float radius, int segments = 12);
  static void addPlane(MeshBuilder& b, glm::vec2 size, int cells = 1);
  // A simple polygon in x–y (either winding, concave allowed) made solid
  // along z, front cap at +depth/2.
  static void addExtrusion(MeshBuilder& b, std::span<const glm::vec2> outline, float depth);

  static std::shared_ptr<Mesh> box(glm::vec3 size, Color color = {});
  static std::shared_ptr<Mesh> roundedBox(glm::vec3 size, float radius, int segments = 2, Color color = {});
  static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 12, Color color = {});
  static std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 12, Color color = {});
  static std::shared_ptr<Mesh> sphere(float radius, int segments = 12, Color color = {});
  static std::shared_ptr<Mesh> plane(glm::vec2 size, int cells = 1, Color color = {});
  static std::shared_ptr<Mesh> extrusion(std::span<const glm::vec2> outline, float depth, Color color = {});
};

}  // namespace engine
