#pragma once
// Widens a label's background with the length of its text, keeping the
// margin the scene gave it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class AutoScaleUILabel : public engine::Component {
 public:
  float widthStart = 100;
  float widthPerUnit = 7;
  engine::Ref<engine::RectTransform> background;
  engine::Ref<engine::Text> myText;
  float deltaWidth = 0;

 protected:
  void started() override;
  void frame() override;
};
