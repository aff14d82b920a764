#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A huge frame over a tiny looping clip would otherwise fire its events
// thousands of times in one go.
constexpr int kMaxWrapsPerAdvance = 4;

}  // namespace

ClipPlayback::ClipPlayback(AnimationClipPtr clip, WrapMode wrap, float speed) : clip_(std::move(clip)), wrap_(wrap) {
  setSpeed(speed);
}

void ClipPlayback::rewind() {
  time_ = 0.0f;
  fresh_ = true;
  ended_ = false;
}

void ClipPlayback::setTime(float seconds) {
  time_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
  fresh_ = true;
  ended_ = false;
}

float ClipPlayback::normalizedTime() const {
  const float length = clip_ ? clip_->length() : 0.0f;
  return length > 0.0f ? time_ / length : 1.0f;
}

void ClipPlayback::setSpeed(float speed) {
  if (!std::isfinite(speed) || speed < 0.0f) {
    log("Animation \"", clip_ ? clip_->name() : std::string(), "\": speed ", speed, " is not valid; using ",
        (std::isfinite(speed) ? 0.0f : 1.0f));
    speed = std::isfinite(speed) ? 0.0f : 1.0f;
  }
  speed_ = speed;
}

bool ClipPlayback::advance(float dt, const EventSink& sink) {
  laps_ = 0;
  if (!clip_ || ended_) return true;
  const float length = clip_->length();
  const float to = time_ + std::max(dt, 0.0f) * speed_;
  if (wrap_ == WrapMode::Loop && length > 0.0f) return advanceLooping(to, sink);
  const float end = std::min(to, length);
  const bool includeFrom = fresh_;
  const float from = time_;
  time_ = end;
  fresh_ = false;
  if (to >= length && wrap_ == WrapMode::Once) ended_ = true;
  return clip_->forEachEvent(from, end, includeFrom, sink);
}

bool ClipPlayback::advanceLooping(float to, const EventSink& sink) {
  const float length = clip_->length();
  bool includeFrom = fresh_;
  fresh_ = false;
  float from = time_;
  // Each lap delivers its events from its start (inclusive) to its end, so
  // an event at 0 and one at the end each fire once per lap.
  while (to >= length && laps_ < kMaxWrapsPerAdvance) {
    time_ = 0.0f;
    if (!clip_->forEachEvent(from, length, includeFrom, sink)) return false;
    to -= length;
    from = 0.0f;
    includeFrom = true;
    ++laps_;
  }
  if (to >= length) {
    to = std::fmod(to, length);
    ++laps_;
  }
  time_ = to;
  return clip_->forEachEvent(from, to, includeFrom, sink);
}

}  // namespace engine
