#pragma once
// For screenshots and demos: hands the hero one pick-up of a chosen kind
// (setting "demoItem", e.g. "jetpack") a few seconds into the first run past
// the tutorial (setting "demoItemAt"), as if he had run into it on the track.
#include <string>

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

class DemoItem : public engine::Component {
 public:
  // Installs one when the setting names an item kind; logs and does nothing otherwise.
  static void InstallFromSettings();

  TypeItems kind = TypeItems::jetpack;
  float after = 2;

 protected:
  void frame() override;

 private:
  float played_ = 0;
  bool given_ = false;
};
