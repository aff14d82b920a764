#pragma once
// The world of bench/physics/TrackScene built in Bullet: the same boxes (the
// ground, walls and barriers as kinematic bodies, the coins as objects with
// no contact response), the hero as a dynamic box held in his lane plane,
// the same scroll. Each step also makes the game's queries: two rays from
// the hero, down and up, and a sphere overlap around him.
#include <memory>
#include <vector>

class btCollisionObject;

namespace bench {

class BulletTrack {
 public:
  explicit BulletTrack(int boxes);
  ~BulletTrack();
  void scroll(float distance);
  // One 0.02 s step and the queries; returns what they found (so nothing is
  // optimised away).
  int step();

 private:
  struct World;
  struct Piece {
    btCollisionObject* object;
    int segment;
    float x, y, z;  // within the segment
  };
  void addBox(int segment, float x, float y, float z, float sx, float sy, float sz, bool trigger);
  void place(const Piece& p);
  std::unique_ptr<World> world_;
  std::vector<Piece> pieces_;
  std::vector<float> segmentZ_;
};

}  // namespace bench
