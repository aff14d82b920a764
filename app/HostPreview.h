#pragma once
// A look at one of the host's screens without playing up to it: once the
// main scene has been up for a moment, the screen named by the setting
// "hostPreview" (video, quit or alert) is asked of the host, as the game
// would. Used with --screenshot to see them.
#include "engine/core/Component.h"

class HostPreview : public engine::Component {
 public:
  float after = 0.5f;  // seconds of the main scene before the screen is asked for

  // Defines the setting; before the settings load.
  static void Define();
  // Makes the persistent object when the setting names a screen.
  static void InstallIfAsked();

 protected:
  void frame() override;

 private:
  float shown_ = 0;
  bool asked_ = false;
};
