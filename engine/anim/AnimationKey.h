#pragma once

namespace engine {

// One keyframe: a value at a time in seconds from the start of its clip.
template <class T>
struct AnimationKey {
  float time = 0.0f;
  T value{};
};

}  // namespace engine
