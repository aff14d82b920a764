/*
 * Holds a value within two limits and shows it by moving the x anchors of the fill and handle. A
 * pointer position becomes a fraction of the track in follow, then a value in setNormalizedValue,
 * and ends in set, which constrains, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::constrained(float value) const {
  // The limits may be given in reverse, while std::clamp needs low not above high.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::set(float value, bool notify) {
  const float next = constrained(value);
  const bool changed = next != value_;
  value_ = next;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed limits work too: from 10 to 0, a value of 2.5 gives 0.75.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) { setValue(minValue + (maxValue - minValue) * normalized); }

void Slider::enabled() {
  Selectable::enabled();
  // The limits are public and may have changed, so the value is fitted again, without notifying.
  value_ = constrained(value_);
  updateVisuals();
}

// The rectangle the pointer is measured along: the handle's or the fill's area.
RectTransform* Slider::track() const {
  // Takes the parent's rectangle, since the handle and fill themselves change with the value.
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (RectTransform* rect = part->get())
      if (Transform* parent = rect->transform().parent())
        if (auto* area = parent->gameObject().getComponent<RectTransform>()) return area;
  return gameObject().getComponent<RectTransform>();
}

void Slider::follow(glm::vec2 screen) {
  if (!interactable()) return;
  RectTransform* area = track();
  if (!area || area->rect().size().x <= 0) return;
  const glm::vec2 local = area->toLocal(screen);
  // On a track from -150 with width 300, a local x of 0 gives 0.5.
  setNormalizedValue(std::clamp((local.x - area->rect().min.x) / area->rect().size().x, 0.0f, 1.0f));
}

void Slider::beginDrag(const PointerEvent& event) { follow(event.position); }
void Slider::drag(const PointerEvent& event) { follow(event.position); }

void Slider::updateVisuals() {
  const float at = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = at;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = at;
}

}  // namespace engine
