#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along
// the slider from left to right. The fill stretches from the left to the
// value and the handle sits at it; both are laid out by their anchors, so
// the bar keeps its look at any size.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float value);
  // For restoring a saved setting without echoing it back as a change.
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  bool acceptsDrag() const override { return true; }
  bool dragsOnPress() const override { return true; }
  void beginDrag(const PointerEvent& event) override;
  void drag(const PointerEvent& event) override;

 protected:
  void enabled() override;

 private:
  float constrained(float value) const;
  void set(float value, bool notify);
  void follow(glm::vec2 screen);
  void updateVisuals();
  RectTransform* track() const;

  float value_ = 0;
};

}  // namespace engine
