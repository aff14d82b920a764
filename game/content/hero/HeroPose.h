#pragma once
// One pose of the hero's skeleton: the hips' place and every bone's turn in
// Euler degrees. Bones not named stand at rest, so a clip made of poses
// always sets the whole body and never leaves a limb where the last clip put it.
#include <glm/vec3.hpp>
#include <map>
#include <string>

struct HeroPose {
  glm::vec3 hips{0, 0.95f, 0};
  std::map<std::string, glm::vec3> turn;

  HeroPose& at(glm::vec3 hipsPosition) {
    hips = hipsPosition;
    return *this;
  }
  HeroPose& r(const std::string& bone, glm::vec3 euler) {
    turn[bone] = euler;
    return *this;
  }
  HeroPose& r(const std::string& bone, float x, float y = 0, float z = 0) { return r(bone, glm::vec3(x, y, z)); }
  glm::vec3 of(const std::string& bone) const;

  // The same pose seen in a mirror: left and right swap sides.
  HeroPose mirrored() const;
  // This pose with the named bones of another laid over it.
  HeroPose with(const HeroPose& over) const;
};
