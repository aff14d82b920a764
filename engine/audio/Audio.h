#pragma once

namespace engine {

class AudioMixer;
class NullAudioOutput;

enum class AudioBackend {
  Device,  // the sound device; silence (following the clock) if there is none
  Silent,  // no device: sounds still start and end on time
  Pulled,  // no device: samples are pulled by hand through nullOutput()
};

// The process's sound: one mixer and the output it plays through. Players
// reach it here, as they would reach the one sound card of a phone.
class Audio {
 public:
  static void open(AudioBackend backend);
  static void close();
  // Opens a silent output first if nothing is open yet.
  static AudioMixer& mixer();
  // The output without a device, when that is what is in use.
  static NullAudioOutput* nullOutput();
  static bool isOpen();
  // Once a frame with real elapsed seconds.
  static void frame(float unscaledDeltaTime);
};

}  // namespace engine
