#include "engine/core/Instantiate.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace detail {
thread_local bool cloneSessionActive = false;
namespace {
thread_local std::vector<std::shared_ptr<Slot>*>* copiedRefs = nullptr;
}
void recordCopiedRef(std::shared_ptr<Slot>* where) {
  if (copiedRefs) copiedRefs->push_back(where);
}
}  // namespace detail

struct Placement {
  glm::vec3 position;
  glm::vec3 euler;
};

// Copies a tree in two passes: first every object and component (copied
// handles record where they live), then the handles that point into the
// source tree are pointed at the copy.
class TreeCopier {
 public:
  GameObject* run(const GameObject& src, Transform* parent, std::optional<Placement> place) {
    detail::copiedRefs = &refs_;
    GameObject* root = copy(src);
    detail::copiedRefs = nullptr;
    for (std::shared_ptr<Slot>* r : refs_) {
      if (!*r) continue;
      auto it = map_.find(r->get());
      if (it != map_.end()) *r = it->second;
    }
    root->name_ += "(Clone)";
    bool tmpl = parent && parent->gameObject().template_;
    if (parent) {
      root->transform_->parent_ = parent;
      parent->children_.push_back(root->transform_);
    }
    for (GameObject* o : made_) {
      Transform* p = o->transform_->parent_;
      o->activeInHierarchy_ = o->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
      o->template_ = tmpl;
    }
    if (place) {
      root->transform_->setPosition(place->position);
      root->transform_->setEulerAngles(place->euler);
    }
    if (!tmpl) wake();
    return root;
  }

 private:
  GameObject* copy(const GameObject& src) {
    GameObject* obj = GameObject::createTemplate(src.name_);  // no hooks while building
    obj->layer_ = src.layer_;
    obj->tag = src.tag;
    obj->activeSelf_ = src.activeSelf_;
    made_.push_back(obj);
    map_[src.slot().get()] = obj->slot();
    const Transform& st = *src.transform_;
    Transform& t = *obj->transform_;
    t.localPosition_ = st.localPosition_;
    t.localRotation_ = st.localRotation_;
    t.localScale_ = st.localScale_;
    t.touch();
    map_[st.slot().get()] = t.slot();
    for (std::size_t i = 1; i < src.components_.size(); ++i) {
      const Component& c = *src.components_[i];
      if (c.pendingDestroy_) continue;
      detail::cloneSessionActive = true;
      std::unique_ptr<Component> cc = c.cloner_(c);
      detail::cloneSessionActive = false;
      cc->owner_ = obj;
      cc->cloner_ = c.cloner_;
      map_[c.slot().get()] = cc->slot();
      obj->components_.push_back(std::move(cc));
    }
    for (Transform* child : st.children_) {
      GameObject* co = copy(child->gameObject());
      co->transform_->parent_ = obj->transform_;
      obj->transform_->children_.push_back(co->transform_);
    }
    return obj;
  }

  void wake() {
    World& w = World::current();
    for (GameObject* o : made_)
      for (std::size_t i = 1; i < o->components_.size(); ++i) w.registerComponent(o->components_[i].get());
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

  std::unordered_map<const Slot*, std::shared_ptr<Slot>> map_;
  std::vector<GameObject*> made_;
  std::vector<std::shared_ptr<Slot>*> refs_;
};

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  return TreeCopier().run(source, parent, std::nullopt);
}

GameObject* Instantiate(const GameObject& source, glm::vec3 position, glm::vec3 eulerDegrees, Transform* parent) {
  return TreeCopier().run(source, parent, Placement{position, eulerDegrees});
}

}  // namespace engine
