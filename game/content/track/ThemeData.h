#pragma once
// One theme: its look and its segments, and the order they are walked in.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/content/track/SegmentData.h"

struct ThemeLook {
  // Street and the world around it.
  engine::Color ground = engine::Color::rgb255(120, 116, 110);
  engine::Color groundStripe = engine::Color::rgb255(150, 142, 130);
  engine::Color rail = engine::Color::rgb255(70, 66, 64);
  engine::Color curb = engine::Color::rgb255(190, 180, 160);
  engine::Color sideWall = engine::Color::rgb255(170, 150, 130);
  // Buildings: one of the wall colours per block, roofs and trim.
  std::string buildingStyle = "townhouse";
  std::vector<engine::Color> walls{engine::Color::rgb255(230, 170, 120)};
  engine::Color roof = engine::Color::rgb255(170, 80, 60);
  engine::Color window = engine::Color::rgb255(60, 70, 90);
  engine::Color windowLit = engine::Color::rgb255(255, 214, 130);
  engine::Color trim = engine::Color::rgb255(240, 230, 210);
  float buildingMin = 8, buildingMax = 16;
  // Props along the kerbs.
  std::vector<std::string> props{"lamp", "tree"};
  engine::Color propDark = engine::Color::rgb255(50, 70, 60);
  engine::Color propLight = engine::Color::rgb255(255, 220, 150);
  engine::Color foliage = engine::Color::rgb255(90, 150, 80);
  // Obstacles and vehicles.
  engine::Color vehicle = engine::Color::rgb255(230, 220, 190);
  engine::Color vehicleStripe = engine::Color::rgb255(40, 120, 90);
  engine::Color barrierA = engine::Color::rgb255(240, 200, 40);
  engine::Color barrierB = engine::Color::rgb255(220, 60, 50);
  // Far away and overhead.
  std::string backdropStyle = "hills";
  engine::Color backdrop = engine::Color::rgb255(150, 140, 170);
  engine::Color backdropAccent = engine::Color::rgb255(120, 110, 150);
  engine::Color skyTop = engine::Color::rgb255(86, 140, 214);
  engine::Color skyHorizon = engine::Color::rgb255(252, 210, 170);
  engine::Color skyGround = engine::Color::rgb255(120, 104, 96);
  engine::Color fog = engine::Color::rgb255(250, 214, 178);
};

struct ThemeData {
  std::string name;
  bool bonus = false;
  ThemeLook look;
  std::vector<SegmentData> segments;
  std::vector<std::string> sequence;  // codes in walking order
};
