#pragma once
// Which pairs of boxes touch, step after step. A pair that touches now and
// did not last step begins; one that touched and no longer does (or whose
// box was disabled or deactivated) ends. Triggers report only their begin.
// Events are gathered during the step and handed out afterwards, so the
// game's reactions never run in the middle of the simulation.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

// One touching pair as seen from a body's box (`self`).
struct Touch {
  Ref<BoxCollider> self;
  Ref<BoxCollider> other;
  Ref<GameObject> selfBody;   // object of the body `self` moves with
  Ref<GameObject> otherBody;  // object of the body `other` moves with, if any
  bool trigger = false;
  ContactPoint contact;  // on self, normal pointing from other toward self
  glm::vec3 selfVelocity{0};
  glm::vec3 otherVelocity{0};
};

class ContactTracker {
 public:
  // Records a pair touching in this step; a pair seen twice keeps the first.
  void touch(Touch t);
  // Compares with the previous step and delivers begin and end events.
  void finishStep();
  void clear();

 private:
  struct Key {
    std::uint64_t a, b;
    bool trigger;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static Key keyOf(const Touch& t);

  std::unordered_map<Key, Touch, KeyHash> previous_;
  std::unordered_map<Key, Touch, KeyHash> current_;
  std::vector<Key> order_;  // current_ in the order the pairs were found
};

}  // namespace engine
