#pragma once

#include "engine/core/Component.h"

namespace engine {

// Scaled time stops with the game's time scale; unscaled time keeps going,
// so a dialog can still open and close while the game is paused.
enum class AnimationUpdateMode { ScaledTime, UnscaledTime };

// Base of the components the animation stage drives each frame.
class AnimationComponent : public Component {
 public:
  AnimationUpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(AnimationUpdateMode mode) { updateMode_ = mode; }

  // One step of the animation stage; also callable by hand.
  virtual void animate(float dt) = 0;
  // This frame's time under the update mode.
  float frameDelta() const;

 protected:
  void enabled() override;
  void disabled() override;
  void destroyed() override;

 private:
  AnimationUpdateMode updateMode_ = AnimationUpdateMode::ScaledTime;
};

}  // namespace engine
