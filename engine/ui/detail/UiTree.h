#pragma once

#include "engine/render/OverlayBatch.h"
#include "engine/ui/UiRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Transform;

// A graphic as the last layout placed it, in draw order.
struct UiDrawEntry {
  Graphic* graphic = nullptr;
  UiRect rect;  // local units
  glm::mat3 toScreen{1};
  float pixelScale = 1;  // screen pixels per local unit
  bool clipped = false;
  ScreenRect clip;        // screen pixels
  float canvasScale = 1;  // screen pixels per reference unit of its canvas
};

// Lays out every root canvas for a screen size and lists the active, enabled
// graphics back to front: canvases by sort order, then depth first, later
// siblings over earlier ones.
class UiTree {
 public:
  static std::vector<UiDrawEntry> collect(glm::ivec2 screen);
  // The front-most raycast target under `screen`, or null.
  static Graphic* hit(const std::vector<UiDrawEntry>& entries, glm::vec2 screen, float* canvasScale = nullptr);

 private:
  struct Frame {
    UiRect rect;
    glm::mat3 toScreen;
    bool clipped;
    ScreenRect clip;
    float canvasScale;
  };
  static void walk(Transform& node, const Frame& parent, std::vector<UiDrawEntry>& out);
  static void addCanvas(Canvas& canvas, glm::ivec2 screen, std::vector<UiDrawEntry>& out);
  static void addGraphics(Transform& node, const Frame& frame, std::vector<UiDrawEntry>& out);
};

}  // namespace engine
