#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : slot_(std::make_shared<Slot>(Slot{this})), id_(nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { slot_->target = nullptr; }

}  // namespace engine
