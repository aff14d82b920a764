#pragma once
// Stand-in for the hero's ground search until the hero library can be
// linked from here: no ground height is known, so the hero stands at 0.
namespace engine {
class GameObject;
}

class HeroGroundStandIn {
 public:
  static float GetGroundNear(engine::GameObject* hero);
};
