#pragma once
// Identity shared by scene objects and components. Every Object owns a slot
// that outlives it; weak handles (Ref) point at the slot, which reads empty
// once the object is gone.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct Slot {
  Object* target = nullptr;
};

class Object {
 public:
  Object();
  // A copy is a new object with an identity of its own.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const std::shared_ptr<Slot>& slot() const { return slot_; }
  std::uint64_t instanceId() const { return id_; }

 private:
  std::shared_ptr<Slot> slot_;
  std::uint64_t id_;
};

}  // namespace engine
