#pragma once

#include <string_view>

namespace engine {

// Implemented by components whose named values animation clips may drive
// (an interface picture's "alpha" or "fill", a panel's "alpha"): a clip's
// value track on an object reaches every such component on it.
class AnimatedValueTarget {
 public:
  virtual ~AnimatedValueTarget() = default;
  // Returns false when this component has no value of that name.
  virtual bool setAnimatedValue(std::string_view channel, float value) = 0;
};

}  // namespace engine
