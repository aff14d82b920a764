#pragma once
// A track like the game's for measuring the physics: segments of 30 units,
// each with a ground strip, two side walls, barriers (some nested two levels
// deep), coins as triggers, all body-less and moved by their segment; and the
// hero standing on the ground in the middle lane.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::bench {

class TrackScene {
 public:
  static constexpr float kSegmentLength = 30;
  static constexpr int kBoxesPerSegment = 30;

  explicit TrackScene(int boxes);

  // Scrolls every segment toward the hero, recycling those behind him to the front.
  void scroll(float distance);
  GameObject& hero() const { return *hero_; }
  int boxCount() const { return boxes_; }

 private:
  void buildSegment(float z, int boxes);

  std::vector<GameObject*> segments_;
  GameObject* hero_ = nullptr;
  int boxes_ = 0;
};

}  // namespace engine::bench
