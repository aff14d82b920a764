/*
 * Finds objects by name beneath a parent, hides or destroys what it finds, and sets layers by
 * name.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "game/state/Modules.h"

// Depth-first search: a child's whole subtree is tried before its next sibling, so with duplicate
// names the first in that order wins. The object passed in is not itself tested.
engine::GameObject* Modules::GetChildGameObject(engine::GameObject* obj, const std::string& name) {
  if (!obj) return nullptr;
  for (engine::Transform* child : obj->transform().children()) {
    engine::GameObject& c = child->gameObject();
    if (c.name() == name) return &c;
    if (child->childCount() > 0)
      if (engine::GameObject* found = GetChildGameObject(&c, name)) return found;
  }
  return nullptr;
}

void Modules::RemoveModelUseItem(engine::Transform* tran, const std::string& nameItem) {
  if (!tran) return;
  if (engine::GameObject* model = GetChildGameObject(&tran->gameObject(), nameItem)) engine::Destroy(model);
}

// The model is returned even though it is now inactive; null means no object of that name was
// found.
engine::GameObject* Modules::HideModelUseItem(engine::Transform* tran, const std::string& nameItem) {
  if (!tran) return nullptr;
  engine::GameObject* model = GetChildGameObject(&tran->gameObject(), nameItem);
  if (model) model->setActive(false);
  return model;
}

void Modules::SetLayer(engine::GameObject* parent, const std::string& layerName, bool includeChildren) {
  if (!parent) return;
  int layer = engine::Layers::nameToLayer(layerName);
  // An unknown name leaves the layers as they were.
  if (layer < 0) {
    engine::log("SetLayer: no layer named '", layerName, "'");
    return;
  }
  if (includeChildren)
    parent->setLayerRecursively(layer);
  else
    parent->setLayer(layer);
}
