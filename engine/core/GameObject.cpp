/*
 * Builds objects, attaches their components, and carries activation and messages down the
 * transform tree. An object gets its Transform before the world adopts it, and attach() treats the
 * first component as that transform, so nothing may be attached earlier. Templates use the same
 * tree, but their components are neither registered nor sent hooks. Destruction is only queued
 * with the world, which is why several loops here skip what is pending.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/MissedMessages.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool isTemplate) : name_(std::move(name)), template_(isTemplate) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
  // A child of a template is a template too, so its components stay without hooks as well.
  bool tmpl = parent && parent->gameObject().isTemplate();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), tmpl));
  GameObject* obj = owned.get();
  obj->transform_ = static_cast<Transform*>(
      obj->attach(std::make_unique<Transform>(), [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
      }));
  World::current().adopt(std::move(owned));
  // Parenting comes after adoption, when the transform exists and the world owns the object.
  if (parent) obj->transform_->setParent(parent, false);
  return obj;
}

GameObject* GameObject::createTemplate(std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
  GameObject* obj = owned.get();
  obj->transform_ = static_cast<Transform*>(
      obj->attach(std::make_unique<Transform>(), [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
      }));
  World::current().adopt(std::move(owned));
  return obj;
}

// The first name is matched without regard to a parent, and the rest is looked up below it:
// "a/b/c" splits into "a" and "b/c". If the lower path fails under one match, later objects of the
// same name are still tried. Both ends must be active in the hierarchy.
GameObject* GameObject::find(std::string_view path) {
  std::string_view first = path.substr(0, path.find('/'));
  std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
  for (const auto& o : World::current().objects()) {
    if (o->template_ || o->pendingDestroy_ || !o->activeInHierarchy_ || o->name_ != first) continue;
    if (rest.empty()) return o.get();
    Transform* t = o->transform_->find(rest);
    if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> c, Component::Cloner cloner) {
  Component* raw = c.get();
  // Owner, cloner and list entry are set before any hook runs, since created() may already ask for
  // its object or look among its components.
  raw->owner_ = this;
  raw->cloner_ = cloner;
  components_.push_back(std::move(c));
  bool isTransform = components_.size() == 1;  // the first component of every object
  if (!template_ && !isTransform) {
    World& w = World::current();
    w.registerComponent(raw);
    // On an inactive object both hooks are left for its first activation.
    if (activeInHierarchy_) {
      w.deliverCreated(*raw);
      w.deliverEnabled(*raw);
    }
  }
  return raw;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  parentChanged();
}

// An object is active in the hierarchy only if its own flag and its parent's combined state are
// both true. Switching on a child under an inactive parent thus changes nothing yet, but the
// stored flag counts once the parent is activated.
void GameObject::parentChanged() {
  Transform* p = transform_->parent();
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  if (template_) {
    // Templates get no calls; only keep the flags right.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      Transform* op = o->transform_->parent();
      // The flag is set before the children are pushed, so each child reads its parent's new
      // state.
      o->activeInHierarchy_ = o->activeSelf_ && (!op || op->gameObject().activeInHierarchy_);
      for (Transform* c : o->transform_->children()) stack.push_back(&c->gameObject());
    }
    return;
  }
  if (now)
    World::current().activateTree(*this);
  else
    World::current().deactivateTree(*this);
}

void GameObject::setLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_->children()) c->gameObject().setLayerRecursively(layer);
}

void GameObject::collectInChildren(std::vector<const GameObject*>& out, bool includeInactive) const {
  // An inactive object cuts off its whole subtree, as nothing below it can be active. Templates
  // are collected whatever their flag.
  if (!includeInactive && !activeInHierarchy_ && !template_) return;
  out.push_back(this);
  for (Transform* c : transform_->children()) c->gameObject().collectInChildren(out, includeInactive);
}

bool GameObject::deliverMessage(std::string_view method, const std::string& arg) {
  bool answered = false;
  // Handlers may add components; walk by index.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // The call stands on the right of |=, so each component is asked even after one has answered;
    // disabled components are asked too.
    if (!c->pendingDestroy_) answered |= c->callMethod(method, arg);
  }
  return answered;
}

bool GameObject::sendMessage(std::string_view method, const std::string& arg) {
  const bool answered = deliverMessage(method, arg);
  if (!answered) MissedMessages::report(name(), method);
  return answered;
}

bool GameObject::broadcastMessage(std::string_view method, const std::string& arg) {
  std::vector<const GameObject*> objs;
  collectInChildren(objs, false);
  // The receivers are fixed before the first handler runs. A handler may destroy objects further
  // down the list; the Ref then tests false and is skipped, where a raw pointer would dangle.
  std::vector<Ref<GameObject>> refs;
  for (const GameObject* o : objs) refs.emplace_back(const_cast<GameObject*>(o));
  // Most of a tree has no handler; only a tree where nobody answers is a miss.
  bool answered = false;
  for (auto& r : refs)
    if (r) answered |= r->deliverMessage(method, arg);
  if (!answered) MissedMessages::report(name(), method);
  return answered;
}

void Destroy(GameObject* object, float delay) {
  if (object) World::current().queueDestroy(object, delay);
}
void Destroy(Component* component, float delay) {
  if (!component) return;
  // The object keeps a raw pointer to its transform and uses it without a test, so the transform
  // must live as long as the object.
  if (&component->gameObject().transform() == component) {
    log("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  World::current().queueDestroy(component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only the root is marked, so a call on a nested child flags the top object of its tree.
  Transform* t = &object->transform();
  while (t->parent()) t = t->parent();
  t->gameObject().persistent_ = true;
}

}  // namespace engine
