#pragma once
// One physics step of one body: integrate its velocity, move its boxes
// through the boxes around it, write the new pose to its transform, and
// record what it touched.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/BodySolver.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {

class ContactTracker;
class Rigidbody;

class BodyStepper {
 public:
  BodyStepper(ColliderRegistry& registry, ContactTracker& tracker, glm::vec3 gravity, float dt)
      : registry_(registry), tracker_(tracker), gravity_(gravity), dt_(dt) {}

  void step(Rigidbody& body);

 private:
  using Id = ColliderRegistry::Id;

  std::vector<SolverBox> shapesOf(const std::vector<Id>& ids) const;
  Aabb sweptArea(const std::vector<Id>& ids, glm::vec3 displacement) const;
  void gatherObstacles(const Rigidbody& body, const Aabb& area);
  void move(Rigidbody& body, glm::vec3 offset) const;
  void turn(Rigidbody& body) const;
  void report(const Rigidbody& body, const std::vector<Id>& shapeIds, const std::vector<SolverTouch>& touches,
              glm::vec3 velocity);

  ColliderRegistry& registry_;
  ContactTracker& tracker_;
  glm::vec3 gravity_;
  float dt_;
  std::vector<Id> obstacleIds_;
  std::vector<SolverBox> obstacles_;
};

}  // namespace engine
