#pragma once
// Hands contact events to the components of the objects involved: the
// object of each box and, when that box sits below a body's object, the
// body's object too. Only active, enabled components hear about contacts.
#include "engine/physics/ContactTracker.h"

namespace engine {

class ContactDispatch {
 public:
  static void collisionBegin(const Touch& t);
  static void collisionEnd(const Touch& t);
  static void triggerBegin(const Touch& t);

 private:
  enum class Kind { Begin, End };
  static void collision(const Touch& t, Kind kind);
  static void trigger(GameObject* object, GameObject* body, BoxCollider& other);
  template <class Fn>
  static void toComponents(GameObject* object, GameObject* body, Fn&& fn);
  static Collision seenFrom(const Touch& t, bool fromSelf, bool withContact);
};

}  // namespace engine
