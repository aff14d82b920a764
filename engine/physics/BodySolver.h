#pragma once
// Moves one body's boxes among the boxes around it for one physics step.
// The motion is cut into sub-steps short enough that no box can be jumped
// over; after each, contacts are recorded (before any push) and the body is
// pushed out of solid boxes along the contact normal within the x/y plane
// only: the world scrolls along z toward the body and must never shove it
// there.
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/physics/BoxContact.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

struct SolverBox {
  OrientedBox box;
  bool solid = true;
};

struct SolverTouch {
  int shape = 0;     // index into the body's boxes
  int obstacle = 0;  // index into the obstacles
  BoxContact contact;
};

class BodySolver {
 public:
  static constexpr float kMargin = 0.01f;  // closer than this counts as touching
  static constexpr float kSlop = 1e-4f;    // overlap left alone, so resting boxes do not jitter
  static constexpr int kMaxSubSteps = 64;

  // `movable` is 1 on the axes a push may use (never z) and 0 on those frozen.
  BodySolver(std::vector<SolverBox> shapes, std::span<const SolverBox> obstacles, glm::vec3 movable = {1, 1, 0});

  // Advances the boxes by velocity × dt; with `resolve`, pushes them out of
  // solid obstacles and removes the velocity heading into each push. Returns
  // the body's total displacement.
  glm::vec3 advance(glm::vec3& velocity, float dt, bool resolve);
  // Every box pair that touched during the step, each once, with the contact
  // from the first sub-step it touched in.
  const std::vector<SolverTouch>& touches() const { return touches_; }
  const std::vector<SolverBox>& shapes() const { return shapes_; }
  int subStepsFor(glm::vec3 displacement) const;

 private:
  void translate(glm::vec3 offset);
  void recordTouches();
  glm::vec3 pushOut(glm::vec3& velocity);
  bool recorded(int shape, int obstacle) const;

  std::vector<SolverBox> shapes_;
  std::span<const SolverBox> obstacles_;
  std::vector<SolverTouch> touches_;
  glm::vec3 movable_;
};

}  // namespace engine
