#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
// Clips are shared between the main thread and the mixer thread; nothing
// changes a clip once made, so a voice can keep reading one after its player
// is gone.
using AudioClipPtr = std::shared_ptr<AudioClip>;

// Mono PCM sound, kept as floats in -1..1 whatever it was made from.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  static AudioClipPtr fromFloat(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
  static AudioClipPtr fromInt16(std::string name, std::span<const std::int16_t> samples, int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  std::span<const float> samples() const { return samples_; }
  std::size_t frameCount() const { return samples_.size(); }
  // Seconds at pitch 1.
  float length() const;

 private:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);

  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
};

}  // namespace engine
