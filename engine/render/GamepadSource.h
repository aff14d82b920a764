#pragma once
// Gamepads through SDL's game controller interface, which gives every known
// pad the same layout. Opens each pad as it is connected (those present at
// start arrive as connections too), closes it when removed, and turns its
// buttons and left stick into engine::Input pad events. The window owns one
// and hands it SDL's controller events; without a window, pumpEvents() reads
// them itself.
#include <map>
#include <memory>

namespace engine {

class GamepadSource {
 public:
  GamepadSource();
  ~GamepadSource();
  GamepadSource(const GamepadSource&) = delete;
  GamepadSource& operator=(const GamepadSource&) = delete;

  bool available() const { return started_; }
  // Takes the event when it is a controller's; false leaves it to the caller.
  bool handle(const void* sdlEvent);
  // Reads every waiting SDL event and keeps the controllers' ones.
  void pumpEvents();

 private:
  struct Pad;
  void connect(int deviceIndex);
  void remove(int instanceId);
  bool started_ = false;
  std::map<int, std::unique_ptr<Pad>> pads_;  // by SDL joystick instance id
};

}  // namespace engine
