#pragma once
// Street furniture and the larger props of the themes, written into a
// segment's scenery. Positions are segment-local; `side` is -1 or +1.
#include "game/content/track/SceneryParts.h"
#include "game/content/track/SceneryRandom.h"
#include "game/content/track/ThemeData.h"

class PropKit {
 public:
  PropKit(SceneryParts& parts, const ThemeLook& look, SceneryRandom& random)
      : parts_(parts), look_(look), random_(random) {}

  // The theme's kerbside props every few metres along one side.
  void Kerbside(int side, float x, float z0, float z1, float spacing);
  void Prop(const std::string& name, int side, float x, float z);

  void Lamp(int side, float x, float z);
  void Tree(float x, float z, float size = 1);
  void Bench(int side, float x, float z);
  void Bollard(float x, float z);
  void Planter(float x, float z);
  void Stall(int side, float x, float z);
  void Crane(int side, float x, float z);
  void ContainerStack(int side, float x, float z);
  void Boat(int side, float x, float z);
  void Fountain(float x, float z);
  // Across the street overhead.
  void Catenary(float z);
  void LanternString(float z, float height);
  void Railing(int side, float x, float z0, float z1);
  void Cloud(float x, float y, float z, float size);

 private:
  SceneryParts& parts_;
  const ThemeLook& look_;
  SceneryRandom& random_;
};
