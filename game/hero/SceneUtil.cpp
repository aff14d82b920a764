/*
 * Copies a carried model onto a bone of the hero. The template's ItemAddHero lists placements by
 * body code; the matching one names the bone and gives the local pose. The lookups come before the
 * copy, so a failed one returns null with nothing created.
 */
#include "game/hero/SceneUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/hero/ItemAddHero.h"
#include "game/state/Modules.h"

engine::GameObject* SceneUtil::SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                               const engine::GameObject* itemAdd, const std::string& nameItem,
                                               bool autoScale) {
  if (!tran || !itemAdd) return nullptr;
  auto* item = itemAdd->getComponent<ItemAddHero>();
  if (!item) return nullptr;
  const SetupItemBody* placement = nullptr;
  for (const SetupItemBody& s : item->setupItem)
    if (s.codeBody == codeBody) {
      // The first match wins; a later entry for the same body is not read.
      placement = &s;
      break;
    }
  if (!placement) return nullptr;
  engine::GameObject* bone = Modules::GetChildGameObject(&tran->gameObject(), placement->nameBoneAdd);
  if (!bone) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*itemAdd, bone->transform().position(), glm::vec3(0));
  copy->setName(nameItem);
  engine::Transform& t = copy->transform();
  t.setParent(&bone->transform(), true);
  // Set after parenting, because the placement is relative to the bone.
  t.setLocalPosition(placement->localPoint);
  t.setLocalEulerAngles(placement->localAngle);
  // Multiplies the copy's local scale instead of replacing it: 2 with a placement of 0.5 gives 1.
  if (autoScale) t.setLocalScale(t.localScale() * placement->localScale);
  return copy;
}
