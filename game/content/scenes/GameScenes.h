#pragma once
// The two scenes of the game: the loading screen, which prepares the pools and
// the saved state and then moves on, and "MainGame", which holds every page.

namespace engine {
class GameObject;
}
struct TrackData;

// Registers the scenes with the scene manager and names the game's layers.
void RegisterGameScenes();

void BuildLoadingScene();
// With `track` the run streams that level data instead of the shipped one (tests, tools).
void BuildMainGameScene(const TrackData* track = nullptr);
