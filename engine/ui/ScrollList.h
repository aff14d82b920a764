#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

enum class ScrollMovement {
  Unrestricted,  // the content may be dragged anywhere
  Elastic,       // it may be pulled past its ends and springs back
  Clamped,       // it stops at its ends
};

// A vertical list that scrolls its content inside a viewport by dragging,
// keeps gliding after release and slows down, and springs back when pulled
// past an end. The content is a child of the viewport (no turn or scale
// between them); its anchored y is the scroll position. Runs on unscaled
// time, so lists scroll on the pause screen too.
class ScrollList : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's rectangle
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one second
  UiEvent<float> onValueChanged;    // the normalised position

  float velocity() const { return velocity_; }
  void stopMovement() { velocity_ = 0; }
  bool isDragging() const { return dragging_; }

  // The content's anchored y: 0 with its top at the viewport's top for a top-pivoted content.
  float contentPosition() const;
  void setContentPosition(float y);
  // 1 shows the top of the content, 0 its bottom.
  float normalizedPosition() const;
  void setNormalizedPosition(float normalized);

  bool acceptsDrag() const override { return true; }
  void dragMayStart(const PointerEvent&) override { velocity_ = 0; }
  void beginDrag(const PointerEvent& event) override;
  void drag(const PointerEvent& event) override;
  void endDrag(const PointerEvent& event) override;

 protected:
  void lateFrame() override;

 private:
  RectTransform* view() const;
  bool refreshBounds(UiRect& viewBounds, UiRect& contentBounds) const;
  // How far the content must move (by y) to sit inside its bounds after moving by `delta`.
  float offsetAfter(float delta) const;
  float glide(float position, float offset, float dt);
  void notifyIfMoved();

  bool dragging_ = false;
  float velocity_ = 0;
  float pointerStart_ = 0;
  float contentStart_ = 0;
  float previousPosition_ = 0;
};

}  // namespace engine
