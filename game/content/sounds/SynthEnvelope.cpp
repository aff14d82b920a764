/*
 * Produces the gain curve of one note, one factor per call to next(). The attack is a straight
 * line, and the release shrinks whatever level the note had reached when its held samples ran out.
 */
#include "game/content/sounds/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRate = 44100.0f;
constexpr float kSilent = 1e-4f;  // -80 dB

// After the given seconds a level is down to 1/e, about 37 percent; the lower bound prevents a
// division by zero.
float factorFor(float seconds) { return std::exp(-1.0f / (std::max(seconds, 1e-4f) * kRate)); }

}  // namespace

SynthEnvelope::SynthEnvelope(const EnvelopeShape& shape, float heldSeconds)
    : sustain_(std::clamp(shape.sustain, 0.0f, 1.0f)),
      attackStep_(1.0f / std::max(shape.attack * kRate, 1.0f)),
      decayFactor_(factorFor(shape.decay)),
      releaseFactor_(factorFor(shape.release)),
      heldSamples_(static_cast<long>(std::max(heldSeconds, 0.0f) * kRate)) {}

float SynthEnvelope::next() {
  if (position_++ >= heldSamples_) {
    attacking_ = false;
    level_ *= releaseFactor_;
    return level_;
  }
  if (attacking_) {
    level_ += attackStep_;
    if (level_ >= 1.0f) {
      level_ = 1.0f;
      attacking_ = false;
    }
    return level_;
  }
  decayPart_ *= decayFactor_;
  level_ = sustain_ + (1.0f - sustain_) * decayPart_;
  return level_;
}

// A note with sustain 0 can fall silent while still held, so the position is checked too. From
// full level, a release of 0.05 s takes about 0.46 s to end.
bool SynthEnvelope::done() const { return position_ > heldSamples_ && level_ < kSilent; }
