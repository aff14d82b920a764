#pragma once
// The low-poly parts of an articulated figure, one mesh per bone of the
// shared skeleton (Hips, Spine, Chest, Head, and left/right arms, hands, legs
// and feet). A figure gives one recipe per kind of part; the mirrored bones
// share a recipe. Meshes are built once per figure and bone.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {
class Mesh;
class MeshBuilder;
}  // namespace engine

struct FigureRecipe {
  using Part = void (*)(engine::MeshBuilder&);
  Part hips, spine, chest, head, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot;
};

class FigureParts {
 public:
  // Empty mesh for a bone the skeleton does not have.
  static std::shared_ptr<engine::Mesh> For(const std::string& figure, const FigureRecipe& recipe,
                                           const std::string& bone);
  // Moves the builder's pen to `p` and picks colour `c`, for the next shape.
  static void At(engine::MeshBuilder& b, glm::vec3 p, engine::Color c);
};
