/*
 * Creates the conductor's bones as nested game objects, each with its own mesh, and returns the
 * Hips object. A fixed table gives each bone's name, parent and offset; Build walks it in order
 * and finds parents among the bones already made. The names also select the meshes in
 * ConductorParts, so a name unknown there yields a bone with an empty mesh.
 */
#include "game/content/chaser/ConductorSkeleton.h"

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/chaser/ConductorParts.h"

namespace {
struct Bone {
  std::string name;
  std::string parent;  // empty: the chaser object
  glm::vec3 rest;
};

// Parents before children.
const std::vector<Bone>& skeleton() {
  // Offsets are measured from the parent's joint. Down a leg they add up to 0.95 - 0.05 - 0.42 -
  // 0.4 = 0.08, the ankle's height above the chaser's origin.
  static const std::vector<Bone> bones = {
      {"Hips", "", {0, 0.95f, 0}},
      {"Spine", "Hips", {0, 0.1f, 0}},
      {"Chest", "Spine", {0, 0.22f, 0}},
      {"Head", "Chest", {0, 0.3f, 0}},
      {"UpperArm.L", "Chest", {-0.3f, 0.24f, 0}},
      {"LowerArm.L", "UpperArm.L", {0, -0.27f, 0}},
      {"Hand.L", "LowerArm.L", {0, -0.25f, 0}},
      {"UpperArm.R", "Chest", {0.3f, 0.24f, 0}},
      {"LowerArm.R", "UpperArm.R", {0, -0.27f, 0}},
      {"Hand.R", "LowerArm.R", {0, -0.25f, 0}},
      {"UpperLeg.L", "Hips", {-0.12f, -0.05f, 0}},
      {"LowerLeg.L", "UpperLeg.L", {0, -0.42f, 0}},
      {"Foot.L", "LowerLeg.L", {0, -0.4f, 0}},
      {"UpperLeg.R", "Hips", {0.12f, -0.05f, 0}},
      {"LowerLeg.R", "UpperLeg.R", {0, -0.42f, 0}},
      {"Foot.R", "LowerLeg.R", {0, -0.4f, 0}},
  };
  return bones;
}
}  // namespace

engine::GameObject* ConductorSkeleton::Build(engine::GameObject& chaser, int layer) {
  static const auto material = engine::Material::lit({1, 1, 1, 1}, "Conductor");
  std::map<std::string, engine::GameObject*> made;
  for (const Bone& b : skeleton()) {
    // The map's at() throws if the parent has not been made yet, which is why the order of the
    // table matters.
    engine::Transform* parent = b.parent.empty() ? &chaser.transform() : &made.at(b.parent)->transform();
    engine::GameObject* bone = engine::GameObject::create(b.name, parent);
    bone->setLayer(layer);
    bone->transform().setLocalPosition(b.rest);
    bone->addComponent<engine::MeshRenderer>(ConductorParts::For(b.name), material);
    made[b.name] = bone;
  }
  return made.at("Hips");
}
