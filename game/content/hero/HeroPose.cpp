/*
 * Looks up, mirrors and layers poses by value; each result is a copy, so shared poses are never
 * changed.
 */
#include "game/content/hero/HeroPose.h"

namespace {
// Names without a side, such as "Hips", come back unchanged, so central bones mirror onto
// themselves.
std::string otherSide(const std::string& bone) {
  if (bone.size() > 2 && bone.compare(bone.size() - 2, 2, ".L") == 0) return bone.substr(0, bone.size() - 2) + ".R";
  if (bone.size() > 2 && bone.compare(bone.size() - 2, 2, ".R") == 0) return bone.substr(0, bone.size() - 2) + ".L";
  return bone;
}
}  // namespace

glm::vec3 HeroPose::of(const std::string& bone) const {
  auto it = turn.find(bone);
  return it == turn.end() ? glm::vec3(0) : it->second;
}

HeroPose HeroPose::mirrored() const {
  HeroPose m;
  m.hips = {-hips.x, hips.y, hips.z};
  // Turns about y and z change sense in the mirror; about x they stay.
  for (const auto& [bone, e] : turn) m.turn[otherSide(bone)] = {e.x, -e.y, -e.z};
  return m;
}

// Replaces whole turns rather than adding them, and keeps this pose's hips place.
HeroPose HeroPose::with(const HeroPose& over) const {
  HeroPose p = *this;
  for (const auto& [bone, e] : over.turn) p.turn[bone] = e;
  return p;
}
