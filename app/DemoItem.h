#pragma once
// For screenshots and demos: hands the hero pick-ups of chosen kinds
// (setting "demoItem", e.g. "jetpack" or "magnet,sneaker,xpoint", one a
// second) a few seconds into the first run past the tutorial (setting
// "demoItemAt"), as if he had run into them on the track.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

class DemoItem : public engine::Component {
 public:
  // Installs one when the setting names an item kind; logs and does nothing otherwise.
  static void InstallFromSettings();

  std::vector<TypeItems> kinds;
  float after = 2;

 protected:
  void frame() override;

 private:
  void Give(TypeItems kind);
  float played_ = 0;
  std::size_t given_ = 0;
};
