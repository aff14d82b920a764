#pragma once

namespace engine {

// Where mixed sound goes: a device, or nowhere.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual const char* name() const = 0;
  // Once a frame on the main thread, with real elapsed seconds. A device
  // pulls by itself; an output without a device uses this to keep time.
  virtual void frame(float unscaledDeltaTime) { (void)unscaledDeltaTime; }
};

}  // namespace engine
