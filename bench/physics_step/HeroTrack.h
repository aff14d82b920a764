#pragma once
// A track in motion around the hero Max: flat ground and side walls, and
// segments of barriers in the outer lanes and coin triggers in his own lane,
// scrolled toward him every step as the track controller does.
#include <vector>

namespace engine {
class GameObject;
}
class HeroController;

class HeroTrack {
 public:
  explicit HeroTrack(int boxes);
  ~HeroTrack();
  void Scroll(float distance);
  int BoxCount() const { return boxes_; }
  HeroController& Hero() const { return *hero_; }

 private:
  static constexpr float kSegmentLength = 40;
  static constexpr int kBoxesPerSegment = 25;
  void BuildSegment(float z, int boxes);

  std::vector<engine::GameObject*> segments_;
  HeroController* hero_ = nullptr;
  int boxes_ = 0;
};
