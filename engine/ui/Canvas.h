#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

// How the reference layout is fitted to the window.
enum class CanvasScaleMode {
  MatchWidth,   // the reference width fills the screen width
  MatchHeight,  // the reference height fills the screen height
  Fit,          // the whole reference area stays visible: the smaller of the two
};

// The root of an interface tree. Its children are laid out in reference
// units on a reference-size area scaled to the screen. Fit is the default:
// a phone taller than 480 x 800 gets extra height, a wide desktop window
// extra width, and nothing of the designed layout is ever cut off.
class Canvas : public Component {
 public:
  glm::vec2 referenceSize{480, 800};
  CanvasScaleMode scaleMode = CanvasScaleMode::Fit;
  int sortOrder = 0;  // higher canvases draw on top and are hit first

  Canvas() = default;
  Canvas(const Canvas&) = default;  // a copy joins the registry on its own enable
  ~Canvas() override;

  // Screen pixels per reference unit for this screen size.
  float scaleFor(glm::ivec2 screen) const;
  // The area in reference units that covers the screen.
  UiRect areaFor(glm::ivec2 screen) const;

  // Enabled root canvases (not inside another canvas), lowest sort order first.
  static std::vector<Canvas*> roots();

 protected:
  void enabled() override;
  void disabled() override;

 private:
  void leaveRegistry();
};

}  // namespace engine
