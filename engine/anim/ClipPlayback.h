#pragma once

#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"

namespace engine {

// The clock of one playing clip: its time, speed and wrap, and the events
// its time passes over.
class ClipPlayback {
 public:
  // Returns false to stop delivering (the receiver changed what plays).
  using EventSink = std::function<bool(const AnimationEvent&)>;

  ClipPlayback() = default;
  ClipPlayback(AnimationClipPtr clip, WrapMode wrap, float speed);

  // Back to the start; events at time 0 fire on the next advance.
  void rewind();
  // Moves time on by dt × speed. Returns false if the sink stopped it.
  bool advance(float dt, const EventSink& sink);

  const AnimationClipPtr& clip() const { return clip_; }
  float time() const { return time_; }
  void setTime(float seconds);
  float normalizedTime() const;
  float speed() const { return speed_; }
  void setSpeed(float speed);
  WrapMode wrap() const { return wrap_; }
  void setWrap(WrapMode wrap) { wrap_ = wrap; }
  // A Once clip that has reached its end.
  bool ended() const { return ended_; }
  // How often the last advance went round a looping clip.
  int lapsLastAdvance() const { return laps_; }

 private:
  bool advanceLooping(float to, const EventSink& sink);

  AnimationClipPtr clip_;
  WrapMode wrap_ = WrapMode::Once;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  bool fresh_ = true;  // nothing delivered yet at the current time
  bool ended_ = false;
  int laps_ = 0;
};

}  // namespace engine
