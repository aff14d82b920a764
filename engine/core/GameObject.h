#pragma once
// A scene object: name, layer, activation, a transform and components.
// Objects live in the running scene, or in a template tree that gets no calls
// and is only copied with Instantiate.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
 public:
  // A new object in the running scene, or inside the parent's template tree.
  static GameObject* create(std::string name, Transform* parent = nullptr);
  // The root of a new template tree (kept outside the running scene).
  static GameObject* createTemplate(std::string name);
  // First active object of that name, or of that path ("A/B/C").
  static GameObject* find(std::string_view nameOrPath);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // Sets the layer of this object and all its descendants.
  void setLayerRecursively(int layer);
  std::string tag;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isTemplate() const { return template_; }
  bool isPendingDestroy() const { return pendingDestroy_; }

  Transform& transform() const { return *transform_; }

  template <class T, class... A>
  T* addComponent(A&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named handler on every component of this object that has one;
  // false (and said once in the log) when none has.
  bool sendMessage(std::string_view method, const std::string& arg = {});
  // The same on this object and every active descendant; said once when no
  // object of the tree answers.
  bool broadcastMessage(std::string_view method, const std::string& arg = {});

 private:
  friend class World;
  friend class Transform;
  friend class TreeCopier;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject(std::string name, bool isTemplate);
  Component* attach(std::unique_ptr<Component> c, Component::Cloner cloner);
  void parentChanged();
  void collectInChildren(std::vector<const GameObject*>& out, bool includeInactive) const;
  bool deliverMessage(std::string_view method, const std::string& arg);

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool pendingDestroy_ = false;
  bool persistent_ = false;  // survives scene loads
  bool createdDone_ = false;
  std::size_t worldIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... A>
T* GameObject::addComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(std::is_copy_constructible_v<T>, "components are copied with their object");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  Component::Cloner cloner = [](const Component& src) -> std::unique_ptr<Component> {
    return std::make_unique<T>(static_cast<const T&>(src));
  };
  return static_cast<T*>(attach(std::move(c), cloner));
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = ComponentCast<T>::from(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = ComponentCast<T>::from(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<const GameObject*> objs;
  collectInChildren(objs, includeInactive);
  for (const GameObject* o : objs)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<const GameObject*> objs;
  collectInChildren(objs, includeInactive);
  std::vector<T*> out;
  for (const GameObject* o : objs)
    for (T* t : o->getComponents<T>()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<T>()) return c;
  return nullptr;
}

// Removes an object (with its descendants) or a component at the end of the
// frame, or after a delay in scaled seconds.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
// Keeps a root object (and its tree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
