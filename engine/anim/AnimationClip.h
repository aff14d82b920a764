#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationKey.h"
#include "engine/anim/AnimationTrack.h"

namespace engine {

class AnimationClip;
// Clips are built once by the content code and shared by every copy of the
// objects that play them.
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// A call by method name at a time of a clip, sent to the animated object.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  std::string argument;
};

// Keyframe tracks on named children plus events. Built with the chained
// adders, then shared read-only:
//   auto clip = std::make_shared<AnimationClip>("Open");
//   clip->scale("", {{0, {0, 0, 0}}, {0.25f, {1, 1, 1}}}).value("", "alpha", {{0, 0}, {0.25f, 1}})
//       .event(0.25f, "OpenDone");
class AnimationClip {
 public:
  explicit AnimationClip(std::string name);

  AnimationClip& position(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                          KeyInterpolation mode = KeyInterpolation::Linear);
  AnimationClip& rotation(std::string path, std::vector<AnimationKey<glm::quat>> keys,
                          KeyInterpolation mode = KeyInterpolation::Linear);
  // Rotation keys as Euler angles in degrees, as the transform takes them.
  AnimationClip& rotationEuler(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                               KeyInterpolation mode = KeyInterpolation::Linear);
  AnimationClip& scale(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                       KeyInterpolation mode = KeyInterpolation::Linear);
  // A named value of the components on that child (interface alpha, fill).
  AnimationClip& value(std::string path, std::string channel, std::vector<AnimationKey<float>> keys,
                       KeyInterpolation mode = KeyInterpolation::Linear);
  AnimationClip& event(float time, std::string method, std::string argument = {});
  // Without it the length is the time of the last key or event.
  AnimationClip& setLength(float seconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Calls fn for every event with from < time <= to (from <= time when
  // includeFrom), in time order, until fn returns false; returns whether
  // every call returned true.
  bool forEachEvent(float from, float to, bool includeFrom, const std::function<bool(const AnimationEvent&)>& fn) const;

 private:
  AnimationTrack& addTrack(std::string path, AnimatedProperty property, std::string channel, KeyInterpolation mode);
  void grow(float time);

  std::string name_;
  float length_ = 0.0f;
  bool fixedLength_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
