/*
 * Keeps one process-wide counter per item kind, indexed by the enum value, and joins the counters
 * into one report line. A value outside the table is not counted, reads as 0 and is named "?", so
 * it cannot index past the arrays.
 */
#include "game/hero/PowerUpTally.h"

#include <array>

namespace {
// Holds while endTunner is the last enumerator and the values run from 0 without gaps; kNames must
// keep the same order.
constexpr int kKinds = static_cast<int>(TypeItems::endTunner) + 1;
std::array<int, kKinds>& counts() {
  static std::array<int, kKinds> c{};
  return c;
}
}  // namespace

const char* PowerUpTally::Name(TypeItems kind) {
  static constexpr const char* kNames[kKinds] = {"coin",       "key",       "sneaker",    "magnet",       "jetpack",
                                                 "trampoline", "xpoint",    "hoverboard", "scoreBooster", "headStart",
                                                 "mysteryBox", "hoverbike", "balloon",    "missions",     "challenge",
                                                 "nextGate",   "roadBonus", "boxBonus",   "startTunner",  "endTunner"};
  const int i = static_cast<int>(kind);
  return i >= 0 && i < kKinds ? kNames[i] : "?";
}

void PowerUpTally::Count(TypeItems kind) {
  const int i = static_cast<int>(kind);
  if (i >= 0 && i < kKinds) ++counts()[i];
}

int PowerUpTally::Of(TypeItems kind) {
  const int i = static_cast<int>(kind);
  return i >= 0 && i < kKinds ? counts()[i] : 0;
}

std::string PowerUpTally::Summary() {
  std::string s;
  // Starts at 1 to leave out coin, index 0. Two jetpacks and three magnets give "magnet 3, jetpack
  // 2".
  for (int i = 1; i < kKinds; ++i) {
    if (counts()[i] == 0) continue;
    if (!s.empty()) s += ", ";
    s += std::string(Name(static_cast<TypeItems>(i))) + " " + std::to_string(counts()[i]);
  }
  return s.empty() ? "none" : s;
}

void PowerUpTally::Clear() { counts().fill(0); }
