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

// A slot and an instance id handed out before the object exists, so handles
// can lead to an object that is about to be made (see CopyMap).
struct Identity {
  std::shared_ptr<Slot> slot;
  std::uint64_t id = 0;
};

class Object {
 public:
  Object();
  // A copy is a new object with an identity of its own: the one reserved for
  // it when a tree copy is running, else a fresh one.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const std::shared_ptr<Slot>& slot() const { return slot_; }
  std::uint64_t instanceId() const { return id_; }

  static Identity reserveIdentity();

 private:
  explicit Object(Identity identity);

  std::shared_ptr<Slot> slot_;
  std::uint64_t id_;
};

}  // namespace engine
