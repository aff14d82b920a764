#pragma once
// What a renderer draws with. A frame is beginFrame, the views in order
// (each clears and draws into its camera's target or the screen), the
// overlay, endFrame. Showing the frame is the window's business.
#include <glm/vec2.hpp>

#include "engine/picture/Picture.h"

namespace engine {

struct ViewPass;
class OverlayBatch;
class RenderTarget;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void beginFrame(glm::ivec2 screenSize) = 0;
  virtual void drawView(const ViewPass& pass) = 0;
  virtual void drawOverlay(const OverlayBatch& overlay) = 0;
  virtual void endFrame() = 0;
  virtual glm::ivec2 screenSize() const = 0;
  // The share of the screen's resolution the views drawn to the screen are
  // drawn at (0.5 to 1), stretched over it before the overlay; views into
  // targets keep the target's size. Backends that cannot scale ignore it.
  virtual void setSceneScale(float scale) { (void)scale; }
  // The last frame drawn to the screen, rows from the top.
  virtual Picture readScreen() = 0;
  virtual Picture readTarget(const RenderTarget& target) = 0;
};

}  // namespace engine
