/*
 * Turns a touching pair into calls on the components of both sides. Each side hears the event from
 * its own point of view: collisions carry a Collision built by seenFrom, triggers the other box
 * itself. Handles are resolved again just before use, since a reaction may destroy what a later
 * call needs.
 */
#include "engine/physics/ContactDispatch.h"

#include <vector>

namespace engine {

template <class Fn>
void ContactDispatch::toComponents(GameObject* object, GameObject* body, Fn&& fn) {
  // Handles first: a reaction may destroy or add components on the way.
  std::vector<Ref<Component>> receivers;
  // When the box sits on the body's own object the second entry is null, so its components are not
  // told twice.
  for (GameObject* o : {object, body == object ? nullptr : body})
    if (o)
      for (Component* c : o->getComponents<Component>()) receivers.emplace_back(c);
  for (auto& r : receivers)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*c);
}

Collision ContactDispatch::seenFrom(const Touch& t, bool fromSelf, bool withContact) {
  Collision c;
  const Ref<BoxCollider>& mine = fromSelf ? t.self : t.other;
  const Ref<BoxCollider>& theirs = fromSelf ? t.other : t.self;
  c.collider = Ref<Component>(mine.get());
  c.otherCollider = Ref<Component>(theirs.get());
  if (BoxCollider* b = theirs.get()) c.gameObject = &b->gameObject();
  // Only begin events fill in a contact and a velocity; an end event names just the boxes and the
  // object.
  if (withContact) {
    c.contacts.push_back({t.contact.point, fromSelf ? t.contact.normal : -t.contact.normal});
    // The other side's velocity minus one's own: with self at 5 and other at 2 along an axis, self
    // reads -3 and other reads 3.
    c.relativeVelocity = fromSelf ? t.otherVelocity - t.selfVelocity : t.selfVelocity - t.otherVelocity;
  }
  return c;
}

void ContactDispatch::collision(const Touch& t, Kind kind) {
  bool withContact = kind == Kind::Begin;
  for (bool fromSelf : {true, false}) {
    BoxCollider* mine = (fromSelf ? t.self : t.other).get();
    // Checked on both passes: if the first side's reaction destroys either box, the second side is
    // not told.
    if (!mine || !(fromSelf ? t.other : t.self)) return;
    Collision c = seenFrom(t, fromSelf, withContact);
    GameObject* body = (fromSelf ? t.selfBody : t.otherBody).get();
    toComponents(&mine->gameObject(), body, [&](Component& r) {
      if (kind == Kind::Begin)
        r.collisionBegin(c);
      else
        r.collisionEnd(c);
    });
  }
}

void ContactDispatch::collisionBegin(const Touch& t) { collision(t, Kind::Begin); }

void ContactDispatch::collisionEnd(const Touch& t) { collision(t, Kind::End); }

void ContactDispatch::triggerBegin(const Touch& t) {
  if (BoxCollider* self = t.self.get(); self && t.other) trigger(&self->gameObject(), t.selfBody.get(), *t.other.get());
  if (BoxCollider* other = t.other.get(); other && t.self)
    trigger(&other->gameObject(), t.otherBody.get(), *t.self.get());
}

void ContactDispatch::trigger(GameObject* object, GameObject* body, BoxCollider& other) {
  // Held as a handle because one receiver may destroy the other box, after which the remaining
  // receivers are skipped.
  Ref<BoxCollider> keep(&other);
  toComponents(object, body, [&](Component& r) {
    if (BoxCollider* o = keep.get()) r.triggerBegin(*o);
  });
}

}  // namespace engine
