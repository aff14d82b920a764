#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationKey.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Value };

// Smooth eases in and out of every key, which is what interface motion
// wants; Linear keeps a steady speed between keys, as skeletal clips do.
enum class KeyInterpolation { Linear, Smooth, Step };

// The keys of one property of one object below the animated root.
class AnimationTrack {
 public:
  // path: child path from the animated object ("Hips/Spine"); empty is the
  // object itself. channel names the value of a Value track ("alpha").
  AnimationTrack(std::string path, AnimatedProperty property, std::string channel = {});

  const std::string& path() const { return path_; }
  AnimatedProperty property() const { return property_; }
  const std::string& channel() const { return channel_; }
  KeyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(KeyInterpolation mode) { interpolation_ = mode; }

  // Keys are kept sorted by time whatever order they come in.
  void setVectorKeys(std::vector<AnimationKey<glm::vec3>> keys);
  void setRotationKeys(std::vector<AnimationKey<glm::quat>> keys);
  void setValueKeys(std::vector<AnimationKey<float>> keys);

  glm::vec3 sampleVector(float time) const;
  glm::quat sampleRotation(float time) const;
  float sampleValue(float time) const;
  float lastKeyTime() const;

 private:
  template <class T>
  struct Segment {
    const AnimationKey<T>* a;
    const AnimationKey<T>* b;
    float t;
  };
  template <class T>
  Segment<T> segment(const std::vector<AnimationKey<T>>& keys, float time) const;

  std::string path_;
  AnimatedProperty property_;
  std::string channel_;
  KeyInterpolation interpolation_ = KeyInterpolation::Linear;
  std::vector<AnimationKey<glm::vec3>> vectors_;
  std::vector<AnimationKey<glm::quat>> rotations_;
  std::vector<AnimationKey<float>> values_;
};

}  // namespace engine
