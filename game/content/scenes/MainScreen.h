#pragma once
// The main screen's controls on its camera: Max as hero "001", the camera
// follower with its menu, swing and run views, desktop keys, the input area
// that turns presses into swipes, the screen controller `PageMainGame` with
// the overlays it shows and hides, and the chaser it creates at each reset.
// Without a camera object one is made.
namespace engine {
class GameObject;
}
struct SceneRefs;

engine::GameObject* BuildMainScreen(const SceneRefs& refs, engine::GameObject* mainCamera = nullptr);
