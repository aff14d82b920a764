#pragma once
// Sets up a run on the test track in a scene: Max as hero "001", the track
// under the main screen's container, and on the main camera the screen
// controller, the camera follower with its views, desktop keys, the input
// area that turns presses into swipes. The buy-keys dialog's counts, when
// built already, are handed to the screen controller. Without a camera
// object one is made.
namespace engine {
class GameObject;
}

engine::GameObject* BuildHeroRun(engine::GameObject* mainCamera = nullptr);
