#pragma once
// Streams the test track's obstacles toward the hero while a run is on, and
// sends each one that has passed far behind him round to the front again.
// Back on the menu every obstacle returns to where the track began; one that
// a revive cleared away comes back there, or when it goes round.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class TestTrackScroller : public engine::Component {
 public:
  float numEditSpeed = 48;  // units per second at game speed 1
  float loopLength = 300;
  float behindHero = -25;  // an obstacle whose far end passes this z goes round

  // The moving part of the track; its children are the obstacles.
  void SetObstacles(engine::Transform* parent);
  float Speed() const;

  int executionOrder() const override { return 100; }  // after the other per-frame updates

 protected:
  void started() override;
  void frame() override;

 private:
  void Restore();

  engine::Ref<engine::Transform> obstacles_;
  std::vector<glm::vec3> start_;
  bool atStart_ = true;
};
