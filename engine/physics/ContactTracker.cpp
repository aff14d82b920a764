/*
 * Finds which touching pairs are new and which are gone by comparing two sets. touch fills the
 * current set; finishStep compares it with the previous one, makes it the previous one and only
 * then delivers, ends before begins.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/ContactDispatch.h"

namespace engine {

std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
  // Multiplying a first keeps pairs with an equal a ^ b apart: 1, 2 and 4, 7 would both give 3.
  return std::hash<std::uint64_t>()(k.a * 0x9e3779b97f4a7c15ull ^ k.b) ^ static_cast<std::size_t>(k.trigger);
}

ContactTracker::Key ContactTracker::keyOf(const Touch& t) {
  std::uint64_t a = t.self->instanceId(), b = t.other->instanceId();
  // Two bodies touching are found from both sides; one key for both.
  return a < b ? Key{a, b, t.trigger} : Key{b, a, t.trigger};
}

void ContactTracker::touch(Touch t) {
  if (!t.self || !t.other) return;
  Key k = keyOf(t);
  // Only a first insert is listed, so begin events go out once per pair and in the order found.
  if (current_.emplace(k, std::move(t)).second) order_.push_back(k);
}

void ContactTracker::finishStep() {
  std::vector<Touch> begun, ended;
  for (const Key& k : order_)
    if (!previous_.count(k)) begun.push_back(current_.at(k));
  for (auto& [k, t] : previous_)
    if (!current_.count(k) && !t.trigger && t.self && t.other) ended.push_back(t);
  previous_ = std::move(current_);
  current_.clear();
  order_.clear();
  // Reactions may destroy or disable anything; each delivery rechecks its handles.
  for (const Touch& t : ended) ContactDispatch::collisionEnd(t);
  for (const Touch& t : begun) {
    if (t.trigger)
      ContactDispatch::triggerBegin(t);
    else
      ContactDispatch::collisionBegin(t);
  }
}

void ContactTracker::clear() {
  previous_.clear();
  current_.clear();
  order_.clear();
}

}  // namespace engine
