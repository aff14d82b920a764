#pragma once
// The models Max carries while a power-up is on, each with its place on his
// body: the sneakers on his feet, the magnet in his right hand, the jetpack
// on his back (flames under both nozzles), the hoverbike under him.
namespace engine {
class GameObject;
}

class PowerUpModels {
 public:
  // Built once; later calls return the same template.
  static engine::GameObject* Shoe(bool left);
  static engine::GameObject* Magnet();
  static engine::GameObject* Jetpack();
  static engine::GameObject* Hoverbike();
};
