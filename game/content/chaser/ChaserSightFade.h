#pragma once
// Keeps the chaser from hiding the hero. Right behind him and repeating his
// jumps a moment late, the conductor can stand in the camera's line to the
// hero (landing from a jump while the conductor is still in the air, on the
// start walk); then he turns see-through until the line is clear.
#include <map>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class ChaserSightFade : public engine::Component {
 public:
  float fadedAlpha = 0.3f;  // how much of him is left while he covers the hero
  // He turns see-through at once (a late fade would hide the hero for a few
  // frames) and comes back over this many seconds once the line is clear.
  float fadeInTime = 0.15f;
  // Share of the hero's outline on screen he must cover to fade.
  float coverShare = 0.05f;

  float Alpha() const { return alpha_; }
  // Whether he stands between the main camera and the hero now.
  bool CoversHero() const;

  int executionOrder() const override { return 300; }  // after the camera has moved

 protected:
  void created() override;
  void lateFrame() override;

 private:
  void Apply(float alpha);

  float alpha_ = 1;
  // His own copies of the shared figure materials, so only he fades.
  std::map<const engine::Material*, std::shared_ptr<engine::Material>> own_;
};
