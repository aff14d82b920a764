/*
 * Hashes the seed text into a 32-bit state and steps that state for each draw, so equal texts give
 * equal sequences.
 */
#include "game/content/track/SceneryRandom.h"

SceneryRandom::SceneryRandom(const std::string& seedText) : state_(2166136261u) {
  for (char c : seedText) state_ = (state_ ^ static_cast<unsigned char>(c)) * 16777619u;
  // Zero would stay zero through the shifts.
  if (state_ == 0) state_ = 1;
}

std::uint32_t SceneryRandom::Next() {
  // xorshift32: plenty for picking window colours.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float SceneryRandom::Range(float lo, float hi) {
  // Uses 24 bits, which a float holds exactly; both lo and hi can come out.
  return lo + (hi - lo) * static_cast<float>(Next() & 0xffffff) / static_cast<float>(0xffffff);
}

int SceneryRandom::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hiExclusive - lo));
}

const engine::Color& SceneryRandom::Pick(const std::vector<engine::Color>& colours) {
  // Static, because a reference to it is returned.
  static const engine::Color grey = engine::Color::rgb255(180, 180, 180);
  if (colours.empty()) return grey;
  return colours[Range(0, static_cast<int>(colours.size()))];
}
