#pragma once
// The render stage of the frame loop: each frame, every enabled camera
// draws the enabled mesh renderers and particle systems its culling mask
// sees, with the global RenderSettings, into its target or the screen;
// cameras with targets go first (so the screen can show them the same
// frame), then by depth. Then the overlay: every registered source adds its
// quads, lowest order first (the interface registers one).
//
//   engine::SceneRenderer::install(window->backend());   // or a NullBackend
//   engine::SceneRenderer::addOverlaySource("ui", [](engine::OverlayBatch& o) {
//     o.addRect({{10, 10}, {110, 40}}, engine::Color{0, 0, 0, 0.5f});
//   });
#include <functional>
#include <memory>
#include <string>

#include "engine/picture/Picture.h"

namespace engine {

class RenderBackend;
class OverlayBatch;
class RenderTarget;
struct ViewPass;

class SceneRenderer {
 public:
  using OverlaySource = std::function<void(OverlayBatch&)>;

  // Registers the render system; a second install switches backend and
  // keeps the overlay sources. Overlay sources, like the loop's systems,
  // outlive World::reset; uninstall drops them with the system.
  static void install(RenderBackend& backend);
  static void uninstall();
  static bool installed();

  static void addOverlaySource(const std::string& key, OverlaySource source, int order = 0);
  static void removeOverlaySource(const std::string& key);

  // Draws one frame now (the render system calls this).
  static void renderFrame();
  // A render target's pixels as last drawn, rows from the top.
  static Picture readPixels(const RenderTarget& target);
  // Draw calls and meshes of the last frame, over all cameras.
  static std::size_t lastDrawCalls();
  static std::size_t lastInstances();
};

}  // namespace engine
