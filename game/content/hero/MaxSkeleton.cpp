/*
 * Keeps one table of bones, with each bone's parent and rest offset, and derives the rest from it:
 * the name list, the slash-joined paths and the objects built under a hero. A renamed or
 * re-parented bone therefore changes the built tree and the paths together. The table is filled on
 * first use and not changed afterwards.
 */
#include "game/content/hero/MaxSkeleton.h"

#include <glm/vec3.hpp>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/hero/MaxParts.h"

namespace {
struct Bone {
  std::string name;
  std::string parent;  // empty: the hero object
  glm::vec3 rest;
};

// Parents before children.
const std::vector<Bone>& skeleton() {
  // Rest offsets are relative to the parent, so they add up down a chain: a foot rests at 0.95 -
  // 0.05 - 0.42 - 0.4 = 0.08 above the hero's origin.
  static const std::vector<Bone> bones = {
      {"Hips", "", {0, 0.95f, 0}},
      {"Spine", "Hips", {0, 0.08f, 0}},
      {"Chest", "Spine", {0, 0.2f, 0}},
      {"Head", "Chest", {0, 0.3f, 0}},
      {"UpperArm.L", "Chest", {-0.25f, 0.24f, 0}},
      {"LowerArm.L", "UpperArm.L", {0, -0.27f, 0}},
      {"Hand.L", "LowerArm.L", {0, -0.25f, 0}},
      {"UpperArm.R", "Chest", {0.25f, 0.24f, 0}},
      {"LowerArm.R", "UpperArm.R", {0, -0.27f, 0}},
      {"Hand.R", "LowerArm.R", {0, -0.25f, 0}},
      {"UpperLeg.L", "Hips", {-0.1f, -0.05f, 0}},
      {"LowerLeg.L", "UpperLeg.L", {0, -0.42f, 0}},
      {"Foot.L", "LowerLeg.L", {0, -0.4f, 0}},
      {"UpperLeg.R", "Hips", {0.1f, -0.05f, 0}},
      {"LowerLeg.R", "UpperLeg.R", {0, -0.42f, 0}},
      {"Foot.R", "LowerLeg.R", {0, -0.4f, 0}},
  };
  return bones;
}

const Bone* find(const std::string& name) {
  for (const Bone& b : skeleton())
    if (b.name == name) return &b;
  return nullptr;
}
}  // namespace

const std::vector<std::string>& MaxSkeleton::Bones() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Bone& b : skeleton()) n.push_back(b.name);
    return n;
  }();
  return names;
}

std::string MaxSkeleton::PathOf(const std::string& bone) {
  const Bone* b = find(bone);
  // An unknown name comes back unchanged, with no error.
  if (!b) return bone;
  return b->parent.empty() ? b->name : PathOf(b->parent) + "/" + b->name;
}

engine::GameObject* MaxSkeleton::Build(engine::GameObject& hero, int layer) {
  return Build(hero, layer, &MaxParts::For);
}

engine::GameObject* MaxSkeleton::Build(engine::GameObject& hero, int layer, const PartsFor& parts) {
  static const auto material = engine::Material::lit({1, 1, 1, 1}, "Max");
  std::map<std::string, engine::GameObject*> made;
  for (const Bone& b : skeleton()) {
    // at() needs the parent to be made already; a child listed before its parent would throw here.
    engine::Transform* parent = b.parent.empty() ? &hero.transform() : &made.at(b.parent)->transform();
    engine::GameObject* bone = engine::GameObject::create(b.name, parent);
    bone->setLayer(layer);
    bone->transform().setLocalPosition(b.rest);
    bone->addComponent<engine::MeshRenderer>(parts(b.name), material);
    made[b.name] = bone;
  }
  return made.at("Hips");
}
