#pragma once
// The real game run headless on the real track, as the scenario tests and
// the headless-run bench drive it: the main scene with its hero run, the
// streamed track in place of the hero's test track, at a fixed frame time
// with a seeded random source.
#include <cstdint>
#include <optional>

#include "engine/platform/SystemLanguage.h"
#include "game/content/track/TrackData.h"

class HeroController;
class TerrainController;

class TrackGame {
 public:
  // Through the loading scene (the pools are built there) into "MainGame".
  static void StartWithLoading(std::uint64_t seed);
  // Into the loading scene only, one frame in.
  // The loading scene's first frame; on a device set to `language` when one is given.
  static void StartLoadingOnly(std::uint64_t seed, std::optional<engine::platform::SystemLanguage> language = {});
  // Straight into "MainGame" on other level data, which must outlive the run.
  static void StartOn(const TrackData& data, std::uint64_t seed);
  // Frames of 1/60 s until the run is in play (or `maxFrames` pass).
  static bool RunUntilPlay(int maxFrames = 1200);
  static HeroController* Hero();
  static TerrainController* Track();
  static void Stop();
};
