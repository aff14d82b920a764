#pragma once
// Greys a button out and back: not interactable, painted in its "off" colours.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonStatus : public engine::Component {
 public:
  engine::Ref<engine::Image> myBackground;
  engine::Ref<engine::Text> myText;   // optional
  engine::Ref<engine::Image> myIcon;  // optional
  engine::Color enableColorBackground{1, 1, 1, 1};
  engine::Color disableColorBackground{0.5f, 0.5f, 0.5f, 1};
  engine::Color enableColorText{1, 1, 1, 1};
  engine::Color disableColorText{0.7f, 0.7f, 0.7f, 1};

  void Enable();
  void Disable();

 private:
  void Paint(bool on);
};
