#pragma once

namespace engine {

// The clipping guard at the end of the mix: many loud voices at once are
// turned down smoothly instead of being cut flat at full scale.
class AudioLimiter {
 public:
  // threshold: the highest level let through; release: seconds to recover.
  explicit AudioLimiter(float threshold = 0.95f, float releaseSeconds = 0.15f, int sampleRate = 44100);

  void process(float* samples, int frames);
  float gain() const { return gain_; }

 private:
  float threshold_;
  float releaseCoefficient_;
  float gain_ = 1.0f;
};

}  // namespace engine
