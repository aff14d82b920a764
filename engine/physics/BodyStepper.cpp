/*
 * Runs one body through a step: gather nearby boxes, let a BodySolver move copies of the body's
 * boxes among them, then write the outcome back to the body and its transform and hand the touches
 * to the tracker. Kinematic and sleeping bodies take the same path with zero velocity and no
 * pushing, so their touches are still reported. The obstacle lists are members refilled on each
 * step and shared between gathering, solving and reporting.
 */
#include "engine/physics/BodyStepper.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// How far past the body's path the broad phase looks: a push-out may carry
// the body a little beyond where its velocity alone would.
constexpr float kReach = 0.25f;

// FreezePositionX alone gives (0, 1, 0).
glm::vec3 movableAxes(std::uint32_t frozen) {
  return {(frozen & FreezePositionX) ? 0.f : 1.f, (frozen & FreezePositionY) ? 0.f : 1.f, 0.f};
}

}  // namespace

void BodyStepper::step(Rigidbody& body) {
  std::vector<Id> shapeIds = registry_.shapesOf(body);
  bool moves = !body.isKinematic() && !body.isSleeping();
  glm::vec3 velocity = moves ? body.takeStepVelocity(gravity_, dt_) : glm::vec3(0);
  // Kept from before the solver strips the velocity heading into obstacles, so a touch reports the
  // speed of the impact.
  glm::vec3 before = moves ? velocity : body.velocity();

  obstacleIds_.clear();
  obstacles_.clear();
  // sweptArea reads the first id, so a body without shapes must not reach it.
  if (!shapeIds.empty()) gatherObstacles(body, sweptArea(shapeIds, velocity * dt_));

  BodySolver solver(shapesOf(shapeIds), obstacles_, movableAxes(body.constraints()));
  glm::vec3 moved = solver.advance(velocity, dt_, moves);
  if (moves) {
    body.setStepResult(velocity);
    move(body, moved);
    turn(body);
  }
  report(body, shapeIds, solver.touches(), before);
}

std::vector<SolverBox> BodyStepper::shapesOf(const std::vector<Id>& ids) const {
  std::vector<SolverBox> shapes;
  for (Id id : ids) {
    const ColliderEntry& e = registry_.entry(id);
    shapes.push_back({e.box(), !e.collider->isTrigger()});
  }
  return shapes;
}

// Joins the bounds at the start and at the end of the path. A box spanning -0.5 to 0.5 in x and
// moving by 2 covers -0.5 to 2.5, then grows by 0.26 on each side to -0.76 to 2.76.
Aabb BodyStepper::sweptArea(const std::vector<Id>& ids, glm::vec3 displacement) const {
  Aabb area = registry_.entry(ids.front()).bounds();
  for (Id id : ids) {
    const ColliderEntry& e = registry_.entry(id);
    area = area.merged(e.bounds()).merged(e.box().translated(displacement).bounds());
  }
  return area.expanded(BodySolver::kMargin + kReach);
}

void BodyStepper::gatherObstacles(const Rigidbody& body, const Aabb& area) {
  for (Id id : registry_.candidates(area)) {
    const ColliderEntry& e = registry_.entry(id);
    // The body's own boxes lie inside the area too, and it must not collide with itself.
    if (e.body == &body) continue;
    // Both lists grow together, so one index names the same box in each; report relies on this to
    // get from a touch back to its collider.
    obstacleIds_.push_back(id);
    obstacles_.push_back({e.box(), !e.collider->isTrigger()});
  }
}

void BodyStepper::move(Rigidbody& body, glm::vec3 offset) const {
  if (offset == glm::vec3(0)) return;
  Transform& t = body.transform();
  t.setPosition(t.position() + offset);
}

// Runs after the solver is done, so the turn plays no part in this step's contacts.
void BodyStepper::turn(Rigidbody& body) const {
  glm::vec3 w = body.angularVelocity();
  std::uint32_t frozen = body.constraints();
  if (frozen & FreezeRotationX) w.x = 0;
  if (frozen & FreezeRotationY) w.y = 0;
  if (frozen & FreezeRotationZ) w.z = 0;
  float speed = glm::length(w);
  // Without a spin there is no axis, and the division below would be by zero.
  if (speed == 0) return;
  Transform& t = body.transform();
  // Multiplying on the left turns about the axes the rotation is expressed in, not the body's own.
  // A spin of 2 about z with a step of 0.02 adds 0.04 radians.
  t.setRotation(glm::angleAxis(speed * dt_, w / speed) * t.rotation());
}

void BodyStepper::report(const Rigidbody& body, const std::vector<Id>& shapeIds,
                         const std::vector<SolverTouch>& touches, glm::vec3 velocity) {
  Ref<GameObject> bodyObject(&body.gameObject());
  for (const SolverTouch& t : touches) {
    const ColliderEntry& self = registry_.entry(shapeIds[t.shape]);
    const ColliderEntry& other = registry_.entry(obstacleIds_[t.obstacle]);
    Touch touch;
    touch.self = self.collider;
    touch.other = other.collider;
    touch.selfBody = bodyObject;
    if (other.body) touch.otherBody = &other.body->gameObject();
    touch.trigger = self.collider->isTrigger() || other.collider->isTrigger();
    touch.contact = {t.contact.point, t.contact.normal};
    touch.selfVelocity = velocity;
    // A box moved by its transform alone is static to the physics: the track
    // teleports it each frame rather than giving it a speed.
    touch.otherVelocity = other.body ? other.body->velocity() : glm::vec3(0);
    tracker_.touch(std::move(touch));
  }
}

}  // namespace engine
