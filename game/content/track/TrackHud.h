#pragma once
// The track's parts of the interface: the loading bar, the bonus-road
// banner, the floating "+N", and the rival panel with its passed effect.
// Each fills the scene's own container when it is still empty.
namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
class TerrainController;

class TrackHud {
 public:
  // A bar across the loading screen's canvas; returns its filled image.
  static engine::Image* LoadingBar(engine::GameObject& bar);
  // The panel shown over the loading screen while the main scene loads.
  static void BonusBanner(engine::GameObject& banner);
  static void AddPointTemplate(engine::GameObject& source);
  static void RivalPanel(engine::GameObject& panel, TerrainController& track);
};
