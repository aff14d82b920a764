/*
 * Makes the chaser see-through while he stands in front of the hero on screen. created() gives his
 * renderers private material copies, and each lateFrame() asks CoversHero() to compare the screen
 * boxes of both figures, moves the opacity towards the result and lets Apply() write it to the
 * copies. The shared source materials are only read, as the reference for full colour and blend
 * mode.
 */
#include "game/content/chaser/ChaserSightFade.h"

#include <algorithm>
#include <cfloat>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/Modules.h"

namespace {

// Where a figure's drawn parts fall on the screen, and how near the nearest is.
struct ScreenBox {
  // Starts inside out, so the first point sets both corners and a box that got no point counts as
  // empty.
  glm::vec2 min{FLT_MAX}, max{-FLT_MAX};
  float nearest = FLT_MAX, farthest = 0;
  bool empty() const { return min.x > max.x; }
  float area() const { return empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
};

ScreenBox Project(const engine::ScreenProjection& screen, const engine::GameObject& root) {
  ScreenBox box;
  if (!root.activeInHierarchy()) return box;
  for (engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh || r->mesh->empty()) continue;
    // Joins the part's model matrix to the projection once, so the corners below can stay in mesh
    // space.
    const engine::ScreenProjection part = screen.through(r->drawItem().model);
    const engine::Bounds& b = r->mesh->bounds();
    // The three bits of i pick max or min for x, y and z, giving the eight corners: i = 5 is max
    // x, min y, max z.
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 local{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
      const glm::vec3 s = part.point(local);
      // Corners at or behind the camera have no meaningful place on screen and would distort the
      // box.
      if (s.z <= 0) continue;
      box.min = glm::min(box.min, glm::vec2(s));
      box.max = glm::max(box.max, glm::vec2(s));
      box.nearest = std::min(box.nearest, s.z);
      box.farthest = std::max(box.farthest, s.z);
    }
  }
  return box;
}

// The overlap runs from the larger minimum to the smaller maximum: 0 to 4 against 3 to 6 leaves 3
// to 4, a width of 1. Boxes that merely touch give 0.
float OverlapArea(const ScreenBox& a, const ScreenBox& b) {
  const glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
  return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0;
}

}  // namespace

void ChaserSightFade::created() {
  // The template keeps the shared materials, so each copy of it starts from the originals.
  if (gameObject().isTemplate()) return;
  for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->material) continue;
    // Parts that shared a material go on sharing its one copy. The keys are bare pointers that
    // Apply() reads, so the sources must outlive this component.
    auto& copy = own_[r->material.get()];
    if (!copy) copy = std::make_shared<engine::Material>(*r->material);
    r->material = copy;
  }
}

bool ChaserSightFade::CoversHero() const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !Modules::mainCharacter) return false;
  const engine::ScreenProjection screen = camera->screenProjection();
  const ScreenBox hero = Project(screen, *Modules::mainCharacter);
  const ScreenBox self = Project(screen, gameObject());
  // His nearest point must lie before the middle of the hero's depth: with the hero from 6 to 8
  // away, nearer than 7.
  if (hero.empty() || self.empty() || self.nearest >= (hero.nearest + hero.farthest) / 2) return false;
  // With the default share of 0.05, a hero box of area 20000 needs an overlap above 1000.
  return OverlapArea(hero, self) > coverShare * hero.area();
}

void ChaserSightFade::lateFrame() {
  const float target = CoversHero() ? fadedAlpha : 1.f;
  // fadeInTime spans the whole way from 0 to 1, so the return from 0.3 takes 0.7 * 0.15 = 0.105
  // seconds. Zero or less restores him in one frame and avoids the division.
  const float step = fadeInTime > 0 ? engine::Time::deltaTime() / fadeInTime : 1.f;
  // Rises in steps capped at the target but drops to it at once.
  const float next = alpha_ < target ? std::min(target, alpha_ + step) : target;
  if (next != alpha_) Apply(next);
}

void ChaserSightFade::Apply(float alpha) {
  alpha_ = alpha;
  for (auto& [source, own] : own_) {
    engine::Color c = own->color();
    // Worked out from the source each time, so repeated fades do not add up: a source alpha of 0.5
    // at 0.3 gives 0.15.
    c.a = source->color().a * alpha;
    own->setColor(c);
    // Alpha blending is used only during the fade; back at full opacity the source's own mode
    // returns.
    own->blend = alpha < 0.999f ? engine::Blend::Alpha : source->blend;
  }
}
