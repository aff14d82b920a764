/*
 * Stores the keys of one animated property and samples them at a given time. The setters drop keys
 * without a finite time and sort the rest, which the binary search in segment depends on. Each
 * sampler picks its own key list, has segment find the two surrounding keys and a blend factor,
 * and mixes their values. Before the first key and after the last, the end values hold.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The sort is stable, so keys sharing a time keep their given order, and segment can use them as
// an instant jump.
template <class T>
void sortKeys(std::vector<AnimationKey<T>>& keys, const std::string& path) {
  const auto broken = std::erase_if(keys, [](const AnimationKey<T>& k) { return !std::isfinite(k.time); });
  if (broken > 0) log("AnimationTrack \"", path, "\": ", broken, " keys without a valid time dropped");
  std::stable_sort(keys.begin(), keys.end(),
                   [](const AnimationKey<T>& a, const AnimationKey<T>& b) { return a.time < b.time; });
}

template <class T>
float lastTime(const std::vector<AnimationKey<T>>& keys) {
  return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property, std::string channel)
    : path_(std::move(path)), property_(property), channel_(std::move(channel)) {}

void AnimationTrack::setVectorKeys(std::vector<AnimationKey<glm::vec3>> keys) {
  sortKeys(keys, path_);
  vectors_ = std::move(keys);
}

void AnimationTrack::setRotationKeys(std::vector<AnimationKey<glm::quat>> keys) {
  sortKeys(keys, path_);
  // Slerp expects unit quaternions, so the keys are normalized once here instead of at every
  // sample.
  for (auto& k : keys) k.value = glm::normalize(k.value);
  rotations_ = std::move(keys);
}

void AnimationTrack::setValueKeys(std::vector<AnimationKey<float>> keys) {
  sortKeys(keys, path_);
  values_ = std::move(keys);
}

// Needs at least one key, as it reads the front and back; the samplers return a neutral value for
// an empty list first. The pointers in the result lead into that list.
template <class T>
AnimationTrack::Segment<T> AnimationTrack::segment(const std::vector<AnimationKey<T>>& keys, float time) const {
  if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey<T>& k) { return t < k.time; });
  // At a time shared by two keys, upper_bound skips both, so a is the later one and its value
  // applies from that moment.
  const auto& b = *next;
  const auto& a = *(next - 1);
  const float span = b.time - a.time;
  // With keys at 0 and 2, time 0.5 gives t = 0.25; Smooth turns that into 0.0625 * 2.5 = 0.15625,
  // a slower start.
  float t = span > 0.0f ? (time - a.time) / span : 1.0f;
  if (interpolation_ == KeyInterpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
  // Step holds the earlier key's value until the next key's time is reached.
  if (interpolation_ == KeyInterpolation::Step) t = 0.0f;
  return {&a, &b, t};
}

glm::vec3 AnimationTrack::sampleVector(float time) const {
  if (vectors_.empty()) return glm::vec3(0.0f);
  const auto s = segment(vectors_, time);
  return glm::mix(s.a->value, s.b->value, s.t);
}

glm::quat AnimationTrack::sampleRotation(float time) const {
  if (rotations_.empty()) return glm::quat(1, 0, 0, 0);
  const auto s = segment(rotations_, time);
  return glm::slerp(s.a->value, s.b->value, s.t);
}

float AnimationTrack::sampleValue(float time) const {
  if (values_.empty()) return 0.0f;
  const auto s = segment(values_, time);
  return s.a->value + (s.b->value - s.a->value) * s.t;
}

float AnimationTrack::lastKeyTime() const {
  // An empty list counts as 0, so the result isn't below 0 even when every key has a negative
  // time.
  return std::max({lastTime(vectors_), lastTime(rotations_), lastTime(values_)});
}

}  // namespace engine
