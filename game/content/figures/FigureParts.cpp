/*
 * Turns a figure's recipe into meshes, one per bone, and keeps them for the rest of the program.
 * For() looks in its cache first; on a miss it picks the recipe function for the bone, lets it
 * draw into a fresh builder and stores the result.
 */
#include "game/content/figures/FigureParts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/MeshBuilder.h"

namespace {
FigureRecipe::Part partFor(const FigureRecipe& r, const std::string& bone) {
  static const std::map<std::string, FigureRecipe::Part FigureRecipe::*> byBone = {
      {"Hips", &FigureRecipe::hips},           {"Spine", &FigureRecipe::spine},
      {"Chest", &FigureRecipe::chest},         {"Head", &FigureRecipe::head},
      {"UpperArm.L", &FigureRecipe::upperArm}, {"UpperArm.R", &FigureRecipe::upperArm},
      {"LowerArm.L", &FigureRecipe::lowerArm}, {"LowerArm.R", &FigureRecipe::lowerArm},
      {"Hand.L", &FigureRecipe::hand},         {"Hand.R", &FigureRecipe::hand},
      {"UpperLeg.L", &FigureRecipe::upperLeg}, {"UpperLeg.R", &FigureRecipe::upperLeg},
      {"LowerLeg.L", &FigureRecipe::lowerLeg}, {"LowerLeg.R", &FigureRecipe::lowerLeg},
      {"Foot.L", &FigureRecipe::foot},         {"Foot.R", &FigureRecipe::foot},
  };
  auto it = byBone.find(bone);
  return it == byBone.end() ? nullptr : r.*(it->second);
}
}  // namespace

std::shared_ptr<engine::Mesh> FigureParts::For(const std::string& figure, const FigureRecipe& recipe,
                                               const std::string& bone) {
  static std::map<std::string, std::shared_ptr<engine::Mesh>> built;
  // The recipe is not part of the key: once a figure's bone is built, later calls get that mesh
  // whatever recipe they pass.
  const std::string name = figure + bone;
  if (auto it = built.find(name); it != built.end()) return it->second;
  engine::MeshBuilder b;
  // A null part draws nothing, and the resulting empty mesh is cached like the others.
  if (FigureRecipe::Part part = partFor(recipe, bone)) part(b);
  return built[name] = b.build(name);
}

void FigureParts::At(engine::MeshBuilder& b, glm::vec3 p, engine::Color c) {
  // Starts from the identity, so positions are measured from the bone's joint and do not add up
  // from shape to shape.
  b.setTransform(glm::translate(glm::mat4(1), p));
  b.setColor(c);
}
