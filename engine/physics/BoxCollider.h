#pragma once
// A box for contacts and scene queries, placed by its object's transform:
// the centre and size are in the object's local space, so the object's scale
// (and that of its parents) scales the box. A box on an object with a
// Rigidbody, or below one, moves with that body; any other box is part of the
// world and is carried by its transform alone (a track segment moves it).
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RegistrySlot.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0), bool trigger = false);

  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 c);
  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 s);
  // A trigger is never pushed against and never pushes; it reports when a
  // body's box first enters it, and ray casts look through it.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);

  // Placement now, in world space, straight from the transform.
  OrientedBox worldBox() const;
  Aabb bounds() const;

  std::uint64_t shapeVersion() const { return shapeVersion_; }
  RegistrySlot& registrySlot() { return slot_; }

 protected:
  void enabled() override;
  void disabled() override;

 private:
  void reshaped();

  glm::vec3 center_{0};
  glm::vec3 size_{1};
  bool trigger_ = false;
  std::uint64_t shapeVersion_ = 0;
  RegistrySlot slot_;
};

}  // namespace engine
