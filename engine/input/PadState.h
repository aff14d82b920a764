#pragma once
// What the connected gamepads hold this frame: buttons per pad (so a removed
// pad lets go of its own buttons only) and the left stick turned into four
// direction buttons with a dead band between press and release.
#include <map>
#include <set>

#include "engine/input/Input.h"

namespace engine {

class PadState {
 public:
  static constexpr float kPress = 0.5f;    // stick deflection that presses a direction
  static constexpr float kRelease = 0.3f;  // and that lets it go again

  void beginFrame();
  void apply(const InputEvent& e);
  void releaseAll();

  bool held(PadButton b) const;
  bool heldBy(int pad, PadButton b) const;
  bool pressed(PadButton b) const { return down_.count(b) != 0; }
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  void setButton(int pad, PadButton b, bool on);
  void applyStick(int pad, glm::vec2 stick);

  std::map<int, std::set<PadButton>> pads_;  // connected pads and what each holds
  std::set<PadButton> down_;
};

}  // namespace engine
