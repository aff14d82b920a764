/*
 * Scrolls content by writing its anchored y, from drags and from a glide run each frame.
 * refreshBounds measures view and content, offsetAfter turns that into the shift that closes a gap
 * at either end, and drag and lateFrame apply it according to the movement type. While dragging,
 * lateFrame measures the speed that glide uses after release. Listeners hear of moves through
 * notifyIfMoved, which compares with the last reported position.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/SmoothDamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Pulling past an end gives less and less, never more than the view's size.
float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // A pull as long as the view yields about 0.355 of it: 400 past the end of a 400 view shows as
  // about 142. The sign of the pull is kept.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollList::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().getComponent<RectTransform>();
}

// Bounds in the viewport's local units, as the content stands now.
bool ScrollList::refreshBounds(UiRect& viewBounds, UiRect& contentBounds) const {
  RectTransform* v = view();
  RectTransform* c = content.get();
  if (!v || !c) return false;
  // Laid out again here, because the content may have moved since the last layout pass.
  c->layoutIn(v->rect(), v->localToScreen());
  viewBounds = v->rect();
  contentBounds = {c->rect().min + c->anchoredPosition(), c->rect().max + c->anchoredPosition()};
  // Content spanning from the anchor points: shift by where the anchors put the pivot.
  const glm::vec2 spanMin = v->rect().pointAt(c->anchorMin), spanMax = v->rect().pointAt(c->anchorMax);
  const glm::vec2 pivotBase = spanMin + (spanMax - spanMin) * c->pivot;
  contentBounds.min += pivotBase;
  contentBounds.max += pivotBase;
  // Content shorter than the view behaves as if as tall, growing away from its pivot.
  const float excess = viewBounds.size().y - contentBounds.size().y;
  if (excess > 0) {
    // With a view of 500, content of 300 and pivot y 1, the whole excess of 200 goes below, so the
    // content rests at the top.
    contentBounds.min.y -= excess * c->pivot.y;
    contentBounds.max.y += excess * (1 - c->pivot.y);
  }
  return true;
}

// A positive result moves the content up, a negative one down; gaps up to 0.001 count as none.
float ScrollList::offsetAfter(float delta) const {
  UiRect viewBounds, contentBounds;
  if (movementType == ScrollMovement::Unrestricted || !refreshBounds(viewBounds, contentBounds)) return 0;
  const float low = contentBounds.min.y + delta, high = contentBounds.max.y + delta;
  if (viewBounds.max.y - high > 0.001f) return viewBounds.max.y - high;  // a gap at the top
  if (viewBounds.min.y - low < -0.001f) return viewBounds.min.y - low;   // a gap at the bottom
  return 0;
}

float ScrollList::contentPosition() const {
  const RectTransform* c = content.get();
  return c ? c->anchoredPosition().y : 0;
}

void ScrollList::setContentPosition(float y) {
  RectTransform* c = content.get();
  if (!c) return;
  c->setAnchoredPosition({c->anchoredPosition().x, y});
}

float ScrollList::normalizedPosition() const {
  UiRect viewBounds, contentBounds;
  if (!refreshBounds(viewBounds, contentBounds)) return 0;
  const float range = contentBounds.size().y - viewBounds.size().y;
  if (range <= 0) return viewBounds.min.y > contentBounds.min.y ? 1.0f : 0.0f;
  return (viewBounds.min.y - contentBounds.min.y) / range;
}

void ScrollList::setNormalizedPosition(float normalized) {
  UiRect viewBounds, contentBounds;
  if (!refreshBounds(viewBounds, contentBounds)) return;
  const float range = contentBounds.size().y - viewBounds.size().y;
  const float wantedMin = viewBounds.min.y - std::clamp(normalized, 0.0f, 1.0f) * std::max(range, 0.0f);
  setContentPosition(contentPosition() + wantedMin - contentBounds.min.y);
  velocity_ = 0;
  notifyIfMoved();
}

void ScrollList::beginDrag(const PointerEvent& event) {
  RectTransform* v = view();
  if (!v || !content) return;
  dragging_ = true;
  velocity_ = 0;
  pointerStart_ = v->toLocal(event.position).y;
  // Drags are measured from this start and not from the previous event, so the rubber correction
  // does not build up.
  contentStart_ = contentPosition();
}

void ScrollList::drag(const PointerEvent& event) {
  RectTransform* v = view();
  if (!dragging_ || !v) return;
  float position = contentStart_ + v->toLocal(event.position).y - pointerStart_;
  const float offset = offsetAfter(position - contentPosition());
  // The full offset puts the content exactly at its end; the elastic case then lets it back out by
  // the damped part.
  position += offset;
  if (movementType == ScrollMovement::Elastic && offset != 0) position -= rubberDelta(offset, v->rect().size().y);
  setContentPosition(position);
}

void ScrollList::endDrag(const PointerEvent&) { dragging_ = false; }

float ScrollList::glide(float position, float offset, float dt) {
  if (movementType == ScrollMovement::Elastic && offset != 0) {
    position = SmoothDamp::Step(position, position + offset, velocity_, elasticity, dt);
    if (std::abs(velocity_) < 1) velocity_ = 0;
    return position;
  }
  if (!inertia) {
    velocity_ = 0;
    return position;
  }
  // The power makes the slowdown independent of frame rate: two steps of half a second multiply to
  // one of a full second.
  velocity_ *= std::pow(decelerationRate, dt);
  if (std::abs(velocity_) < 1) velocity_ = 0;
  return position + velocity_ * dt;
}

void ScrollList::lateFrame() {
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0 || !content) return;
  const float offset = offsetAfter(0);
  if (!dragging_ && (offset != 0 || velocity_ != 0)) {
    float position = glide(contentPosition(), offset, dt);
    if (movementType == ScrollMovement::Clamped) position += offsetAfter(position - contentPosition());
    setContentPosition(position);
  }
  if (dragging_ && inertia) {
    // previousPosition_ still holds the last reported position here, so this must come before
    // notifyIfMoved, which overwrites it.
    const float measured = (contentPosition() - previousPosition_) / dt;
    velocity_ += (measured - velocity_) * std::min(dt * 10, 1.0f);
  }
  notifyIfMoved();
}

void ScrollList::notifyIfMoved() {
  const float position = contentPosition();
  if (position == previousPosition_) return;
  // Stored before the call, so a listener that sets the position again does not report the same
  // move twice.
  previousPosition_ = position;
  onValueChanged.invoke(normalizedPosition());
}

}  // namespace engine
