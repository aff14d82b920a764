#pragma once
// Linear fog by depth along the camera's view: none before start, full
// colour from end on.
#include "engine/core/Color.h"

namespace engine {

struct Fog {
  bool enabled = true;
  Color color = Color::rgb255(196, 220, 240);
  float start = 70.f;
  float end = 130.f;

  float amountAt(float depth) const;  // 0 clear … 1 fully fogged
  bool operator==(const Fog&) const = default;
};

}  // namespace engine
