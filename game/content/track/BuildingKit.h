#pragma once
// The buildings that line the track, in the themes' styles. A building
// stands on one side of the street (side -1 left, +1 right) with its face
// at |x| = `face`, from z0 to z1 along the track.
#include <string>

#include "game/content/track/SceneryParts.h"
#include "game/content/track/SceneryRandom.h"
#include "game/content/track/ThemeData.h"

struct BuildingSpot {
  int side = -1;
  float face = 12;
  float z0 = 0, z1 = 8;
  float depth = 10;
  float height = 10;
};

class BuildingKit {
 public:
  BuildingKit(SceneryParts& parts, const ThemeLook& look, SceneryRandom& random)
      : parts_(parts), look_(look), random_(random) {}

  // One building in the theme's style ("townhouse", "warehouse", "tower").
  void Build(const BuildingSpot& spot);
  // Buildings side by side from z0 to z1, heights within the theme's range.
  void Row(int side, float face, float z0, float z1, float heightScale = 1);

 private:
  void Townhouse(const BuildingSpot& s);
  void Warehouse(const BuildingSpot& s);
  void Tower(const BuildingSpot& s);
  void Windows(const BuildingSpot& s, float firstFloor, float floorHeight, float spacing, float litChance,
               engine::Color frame);
  void Awning(const BuildingSpot& s, float y);
  float X(const BuildingSpot& s, float intoBuilding) const { return s.side * (s.face + intoBuilding); }

  SceneryParts& parts_;
  const ThemeLook& look_;
  SceneryRandom& random_;
};
