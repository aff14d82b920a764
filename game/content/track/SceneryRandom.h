#pragma once
// The scenery's own dice, seeded from the segment's code, so a segment looks
// the same on every run and building it never moves the game's seeded
// random sequence.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

class SceneryRandom {
 public:
  explicit SceneryRandom(const std::string& seedText);
  float Range(float lo, float hi);
  int Range(int lo, int hiExclusive);
  bool Chance(float p) { return Range(0.f, 1.f) < p; }
  const engine::Color& Pick(const std::vector<engine::Color>& colours);

 private:
  std::uint32_t Next();
  std::uint32_t state_;
};
