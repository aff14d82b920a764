/*
 * Casts a ray down from pointRaycast each frame and lays the shadow where it hits. The copy is
 * made at the first hit, then hidden and shown again rather than rebuilt, until RemoveShadow or
 * the end of the component destroys it.
 */
#include "game/hero/ShadowFixed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kRayLength = 50;
constexpr float kLift = 0.1f;  // above the surface, so it never flickers into it

bool active(const ObjectRef& o) { return o && o->activeInHierarchy(); }
}  // namespace

const engine::MethodTable* ShadowFixed::methods() const {
  static const auto table = engine::MethodTable::of<ShadowFixed>({
      {"RemoveShadow", &ShadowFixed::RemoveShadow},
  });
  return &table;
}

void ShadowFixed::frame() {
  // With neither screen active, the shadow and lastHit stay as they were.
  if (!active(Modules::containMainGame) && !active(Modules::containHighScore)) return;
  if (Modules::statusGame == StatusGame::bonusEffect) {
    SetActiveShadow(false);
    return;
  }
  // Cleared first, so a miss within 50 units or an unset pointRaycast hides the shadow.
  lastHit.reset();
  if (pointRaycast)
    if (auto hit =
            engine::Physics::raycast(pointRaycast->transform().position(), {0, -1, 0}, kRayLength, colliderAllow))
      lastHit = hit->point;
  if (!lastHit) {
    SetActiveShadow(false);
    return;
  }
  PlaceAt(*lastHit);
}

void ShadowFixed::PlaceAt(glm::vec3 point) {
  if (!shadowShow) {
    if (!fakeShadow) return;
    // The high-score screen wins when both are active. The parent is chosen only when the copy is
    // made.
    const ObjectRef& screen = active(Modules::containHighScore) ? Modules::containHighScore : Modules::containMainGame;
    shadowShow = engine::Instantiate(*fakeShadow, point, glm::vec3(0), screen ? &screen->transform() : nullptr);
  } else if (!shadowShow->activeSelf()) {
    shadowShow->setActive(true);
  }
  // A hit at y = 2 puts the shadow at 2.1.
  shadowShow->transform().setPosition(point + glm::vec3(0, kLift, 0));
}

void ShadowFixed::SetActiveShadow(bool value) {
  if (shadowShow) shadowShow->setActive(value);
}

void ShadowFixed::RemoveShadow() {
  if (shadowShow) engine::Destroy(shadowShow.get());
  // An empty reference lets PlaceAt make a new copy at the next hit.
  shadowShow.reset();
}

void ShadowFixed::destroyed() { RemoveShadow(); }
