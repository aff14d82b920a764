/*
 * Duplicates an object tree and, unless the copy lands inside a template, starts it up. One
 * TreeCopier serves one call: build fills made_, map_ and pending_, copyComponents works through
 * pending_, and run links the root to its parent, settles the flags, places the copy and wakes it.
 * Handlers run last, when the tree is complete.
 */
#include "engine/core/Instantiate.h"

#include <optional>
#include <vector>

#include "engine/core/CopyMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

struct Placement {
  glm::vec3 position;
  glm::vec3 euler;
};

// Copies a tree in two passes. The first makes every object and reserves an
// identity for every component, so the map from source to copy is complete
// before anything is copied; the second copies the components, and each
// handle they copy points into the copy as it is made (see CopyMap).
class TreeCopier {
 public:
  GameObject* run(const GameObject& src, Transform* parent, std::optional<Placement> place) {
    GameObject* root = build(src);
    copyComponents();
    root->name_ += "(Clone)";
    bool tmpl = parent && parent->gameObject().template_;
    if (parent) {
      root->transform_->parent_ = parent;
      parent->children_.push_back(root->transform_);
    }
    // made_ lists a parent before its children, so the parent's flag is already final when a child
    // reads it. With an inactive root, an active child gets true && false, which is false.
    for (GameObject* o : made_) {
      Transform* p = o->transform_->parent_;
      o->activeInHierarchy_ = o->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
      o->template_ = tmpl;
    }
    // Placed after the parent link and before wake, so creation handlers already see the final
    // position.
    if (place) {
      root->transform_->setPosition(place->position);
      root->transform_->setEulerAngles(place->euler);
    }
    if (!tmpl) wake();
    return root;
  }

 private:
  struct PendingCopy {
    const Component* source;
    GameObject* owner;
  };

  GameObject* build(const GameObject& src) {
    GameObject* obj = GameObject::createTemplate(src.name_);  // no hooks while building
    obj->layer_ = src.layer_;
    obj->tag = src.tag;
    obj->activeSelf_ = src.activeSelf_;
    made_.push_back(obj);
    map_.add(src.slot().get(), obj->slot());
    const Transform& st = *src.transform_;
    Transform& t = *obj->transform_;
    t.localPosition_ = st.localPosition_;
    t.localRotation_ = st.localRotation_;
    t.localScale_ = st.localScale_;
    t.touch();
    map_.add(st.slot().get(), t.slot());
    // Index 0 is left out because the transform was copied field by field above.
    for (std::size_t i = 1; i < src.components_.size(); ++i) {
      const Component& c = *src.components_[i];
      if (c.pendingDestroy_) continue;
      map_.reserve(c.slot().get(), Object::reserveIdentity());
      pending_.push_back({&c, obj});
    }
    for (Transform* child : st.children_) {
      GameObject* co = build(child->gameObject());
      co->transform_->parent_ = obj->transform_;
      obj->transform_->children_.push_back(co->transform_);
    }
    return obj;
  }

  void copyComponents() {
    // While the scope lives, the copy constructors of Object and Ref find map_: a clone claims its
    // reserved identity and its handles turn to the copy. Without it, clones would take fresh
    // identities and the reserved slots would stay empty.
    CopyMap::Scope scope(map_);
    for (const PendingCopy& p : pending_) {
      std::unique_ptr<Component> cc = p.source->cloner_(*p.source);
      cc->owner_ = p.owner;
      // The cloner travels along so that the copy can itself be instantiated.
      cc->cloner_ = p.source->cloner_;
      p.owner->components_.push_back(std::move(cc));
    }
  }

  void wake() {
    World& w = World::current();
    // Every component is registered before the first handler runs, those on inactive objects
    // included.
    for (GameObject* o : made_)
      for (std::size_t i = 1; i < o->components_.size(); ++i) w.registerComponent(o->components_[i].get());
    // Weak handles, because a handler may remove an object of the copy that is still waiting for
    // its turn.
    std::vector<Ref<GameObject>> order(made_.begin(), made_.end());
    for (auto& r : order) {
      GameObject* o = r.get();
      if (!o || !o->activeInHierarchy_) continue;
      for (std::size_t i = 1; i < o->components_.size(); ++i) {
        w.deliverCreated(*o->components_[i]);
        w.deliverEnabled(*o->components_[i]);
      }
    }
  }

  CopyMap map_;
  std::vector<GameObject*> made_;
  std::vector<PendingCopy> pending_;
};

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  return TreeCopier().run(source, parent, std::nullopt);
}

GameObject* Instantiate(const GameObject& source, glm::vec3 position, glm::vec3 eulerDegrees, Transform* parent) {
  return TreeCopier().run(source, parent, Placement{position, eulerDegrees});
}

}  // namespace engine
