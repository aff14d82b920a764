/*
 * Builds a clip from chained adders and hands out its events by time window. Each track adder
 * appends a track, gives it its keys and then stretches the clip to the track's last key, while
 * events go into one list kept sorted by time. Playback relies on that order when it asks for the
 * events between two times. Once a length is set by hand, later keys and events no longer change
 * it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

// The returned reference points into tracks_, so it holds only until the next track is added; the
// adders fill it at once and let it go.
AnimationTrack& AnimationClip::addTrack(std::string path, AnimatedProperty property, std::string channel,
                                        KeyInterpolation mode) {
  tracks_.emplace_back(std::move(path), property, std::move(channel));
  tracks_.back().setInterpolation(mode);
  return tracks_.back();
}

// The length only ever grows here: a last key at 0.25 and then an event at 0.5 give 0.5, and a
// later key at 0.3 leaves it there.
void AnimationClip::grow(float time) {
  if (!fixedLength_ && std::isfinite(time)) length_ = std::max(length_, time);
}

AnimationClip& AnimationClip::position(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                                       KeyInterpolation mode) {
  auto& track = addTrack(std::move(path), AnimatedProperty::LocalPosition, {}, mode);
  track.setVectorKeys(std::move(keys));
  grow(track.lastKeyTime());
  return *this;
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<AnimationKey<glm::quat>> keys,
                                       KeyInterpolation mode) {
  auto& track = addTrack(std::move(path), AnimatedProperty::LocalRotation, {}, mode);
  track.setRotationKeys(std::move(keys));
  grow(track.lastKeyTime());
  return *this;
}

AnimationClip& AnimationClip::rotationEuler(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                                            KeyInterpolation mode) {
  // Converting before interpolation means the track blends quaternions, not angles, and slerp
  // takes the shorter arc: keys of 0 and 270 degrees about one axis turn 90 degrees the other way,
  // and 0 to 360 doesn't turn at all. A longer turn needs keys in between.
  std::vector<AnimationKey<glm::quat>> quats;
  quats.reserve(keys.size());
  for (const auto& k : keys) quats.push_back({k.time, Transform::eulerToQuat(k.value)});
  return rotation(std::move(path), std::move(quats), mode);
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<AnimationKey<glm::vec3>> keys,
                                    KeyInterpolation mode) {
  auto& track = addTrack(std::move(path), AnimatedProperty::LocalScale, {}, mode);
  track.setVectorKeys(std::move(keys));
  grow(track.lastKeyTime());
  return *this;
}

AnimationClip& AnimationClip::value(std::string path, std::string channel, std::vector<AnimationKey<float>> keys,
                                    KeyInterpolation mode) {
  auto& track = addTrack(std::move(path), AnimatedProperty::Value, std::move(channel), mode);
  track.setValueKeys(std::move(keys));
  grow(track.lastKeyTime());
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string method, std::string argument) {
  if (!std::isfinite(time) || time < 0.0f || method.empty()) {
    log("AnimationClip \"", name_, "\": event \"", method, "\" at ", time, " is not valid; dropped");
    return *this;
  }
  AnimationEvent added{time, std::move(method), std::move(argument)};
  // upper_bound places the new event after those with the same time, so events at one time fire in
  // the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(added));
  grow(time);
  return *this;
}

AnimationClip& AnimationClip::setLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    log("AnimationClip \"", name_, "\": length ", seconds, " is not valid; kept ", length_);
    return *this;
  }
  // This may cut the clip shorter than its last key or event; zero is accepted too, and also
  // counts as a fixed length.
  length_ = seconds;
  fixedLength_ = true;
  return *this;
}

bool AnimationClip::forEachEvent(float from, float to, bool includeFrom,
                                 const std::function<bool(const AnimationEvent&)>& fn) const {
  for (const AnimationEvent& e : events_) {
    // Leaving out the start keeps adjoining windows from firing an event twice: one at 0.25
    // belongs to the window 0 to 0.25, not to 0.25 to 0.5. A fresh start includes it, or an event
    // at 0 would be lost.
    const bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after) continue;
    if (e.time > to) break;
    if (!fn(e)) return false;
  }
  return true;
}

}  // namespace engine
