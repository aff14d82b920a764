#pragma once
// Putting the track into the game's scenes. The level data is read once
// from its folder (see TrackDataFolder) and built into templates by code.
//
//   Loading scene:  TrackContent::BuildLoading(*loader, barObject);
//   "MainGame":     TrackContent::BuildTrack(*mainCamera);
//
// BuildTrack also works without the loading scene (tools, tests, benches):
// it then builds the pools on the spot.
#include "game/content/track/TrackData.h"

namespace engine {
class GameObject;
}
class LoadController;
class TerrainController;

class TrackContent {
 public:
  static const TrackData& Data();
  // Reads the data again (tests that change it).
  static void Reload();

  // The two pools (kept across scene loads) and the loader, with the bar
  // it fills; `bar` may be none.
  static LoadController* BuildLoading(engine::GameObject& loader, engine::GameObject* bar);
  static LoadController* BuildLoading(engine::GameObject& loader, engine::GameObject* bar, const TrackData& data);
  // The streaming controller on the main camera and its companions: pool
  // visibility on the game page, the per-theme look, the curved-world
  // drift, the banner, the "+N" template, the rival panel and the magnet
  // sources on the carried models.
  static TerrainController* BuildTrack(engine::GameObject& mainCamera);
  // The same from other level data (tools and tests); it must outlive the scene.
  static TerrainController* BuildTrack(engine::GameObject& mainCamera, const TrackData& data);
  // Puts a coin-attraction source on each carried model that lacks one.
  static void AttachMagnetSources();
  // Every rebuild starts at the beginning of this theme (screenshots,
  // tools); -1 leaves the saved point alone. The setting "trackTheme" sets
  // it when the game defines it.
  static void SetStartTheme(int theme);
};
