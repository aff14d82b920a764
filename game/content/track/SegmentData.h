#pragma once
// One segment template as the level data describes it.
#include <string>
#include <vector>

#include "game/content/track/PlacedObject.h"

struct SegmentData {
  std::string code;
  float length = 40;
  bool supportMenu = true;
  std::vector<std::string> alternatives;
  int percentRan = 0;
  std::string scenery = "street";  // the theme's scenery variant along its sides
  std::vector<PlacedObject> objects;
};
