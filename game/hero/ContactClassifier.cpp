#include "game/hero/ContactClassifier.h"

#include <cmath>

#include "game/track/BarrierInformation.h"

namespace {
constexpr float kStandingFeet = -0.4f;
constexpr float kRollingFeet = -0.1f;
constexpr float kSideBand = 0.05f;
constexpr float kNear = 1.5f;  // across lanes, and below an obstacle's top
}  // namespace

TypeCollider ContactClassifier::ByGeometry(const ContactFacts& f) {
  if (!f.hasPoint) return TypeCollider::front;
  const bool neverFall = f.info && f.info->typeBarrier == TypeBarrier::neverFall;
  // An obstacle in the lane the hero came from is hit head-on, whatever side touched.
  const bool inOldLane = std::abs(f.objectPosition.x - f.oldLaneX) <= kNear;
  const glm::vec3& p = f.localPoint;
  if (p.y < (f.rolling ? kRollingFeet : kStandingFeet)) {
    const float top = f.objectPosition.y + f.objectScaleY * 0.5f;
    // Low on the face rather than on the top: he ran into it.
    if (f.info && !neverFall && f.pointY < top - kNear) return TypeCollider::front;
    return TypeCollider::bottom;
  }
  if (p.x < -kSideBand) return inOldLane ? TypeCollider::front : TypeCollider::left;
  if (p.x > kSideBand) return inOldLane ? TypeCollider::front : TypeCollider::right;
  // Straight ahead: an object already behind him, or a ramp in his lane, is ground.
  if (f.objectPosition.z < f.heroZ || (neverFall && inOldLane)) return TypeCollider::bottom;
  return TypeCollider::front;
}

ContactVerdict ContactClassifier::ByDescription(TypeCollider kind, const BarrierInformation& info) {
  if (info.typeBarrier == TypeBarrier::slowSpeed) return {TypeCollider::slower, false};
  if (info.typeBarrier == TypeBarrier::alwaysFall) kind = TypeCollider::front;
  if (kind != TypeCollider::front && kind != TypeCollider::bottom) return {kind, false};
  if (info.isWallLeft) return {TypeCollider::left, false};
  if (info.isWallRight) return {TypeCollider::right, false};
  return {kind, kind == TypeCollider::bottom};
}

ContactVerdict ContactClassifier::Classify(const ContactFacts& facts) {
  TypeCollider kind = ByGeometry(facts);
  if (facts.info) return ByDescription(kind, *facts.info);
  return {kind, kind == TypeCollider::bottom};
}
