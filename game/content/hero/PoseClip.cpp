/*
 * Turns a list of timed poses into one position curve for the hips and one rotation curve for each
 * skeleton bone.
 */
#include "game/content/hero/PoseClip.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "game/content/hero/MaxSkeleton.h"

PoseClip& PoseClip::key(float time, const HeroPose& pose) {
  // Kept in call order; nothing here sorts by time.
  keys_.emplace_back(time, pose);
  return *this;
}

HeroClip PoseClip::build() const {
  auto clip = std::make_shared<engine::AnimationClip>(name_);
  std::vector<engine::AnimationKey<glm::vec3>> hips;
  for (const auto& [t, pose] : keys_) hips.push_back({t, pose.hips});
  clip->position(MaxSkeleton::PathOf("Hips"), hips);
  // Walks the skeleton rather than the pose, so a bone that a pose did not name still gets a key
  // at each time.
  for (const std::string& bone : MaxSkeleton::Bones()) {
    std::vector<engine::AnimationKey<glm::vec3>> turns;
    for (const auto& [t, pose] : keys_) turns.push_back({t, pose.of(bone)});
    clip->rotationEuler(MaxSkeleton::PathOf(bone), turns);
  }
  return clip;
}
