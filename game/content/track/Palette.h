/*
 * Shade scales the colour channels and keeps alpha; Mix blends all four. Neither clamps, so
 * factors beyond 1 can overshoot.
 */
#pragma once
// Small colour arithmetic for the models.
#include "engine/core/Color.h"

class Palette {
 public:
  static engine::Color Shade(engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
  static engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};
