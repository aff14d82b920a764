#pragma once
// The particle bursts of the track, made once into the pools of the high
// coin generator: the sparkle of a coin appearing, and the flashes of a
// coin and of an item being picked up, each with its sound.
class HighItemsController;

class TrackEffectPools {
 public:
  static void Fill(HighItemsController& pools);
};
