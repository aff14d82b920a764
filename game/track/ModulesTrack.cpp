/*
 * Shows two run messages from templates and panels held in Modules: a floating point change,
 * copied for each call and destroyed after a delay, and the bonus-road banner, a single panel that
 * is switched on, filled in the current language and animated. Both return quietly when their
 * source object is not set.
 */
#include "game/track/ModulesTrack.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/effects/Gradient.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

namespace {

void SetBannerText(engine::Transform* line, const std::string& text) {
  // The caller passes null for a line the banner lacks. Text and gradient are also optional, each
  // set without the other.
  if (!line) return;
  if (auto* t = line->gameObject().getComponent<engine::Text>()) t->text = text;
  // (1, 0.59, 0) kept as 8-bit colour, as the tint stores it.
  if (auto* g = line->gameObject().getComponent<Gradient>()) g->EndColor = engine::Color::rgb255(255, 150, 0);
}

}  // namespace

void ModulesTrack::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent,
                                           float timeDestroy) {
  engine::GameObject* source = Modules::panelEffectAddPoint.get();
  if (!source) return;
  engine::GameObject* copy = engine::Instantiate(*source, location, {0, 0, 0});
  if (parent) copy->transform().setParent(&parent->transform(), false);
  // Set again after parenting, so location counts as an offset from the parent; without a parent
  // it is a world position.
  copy->transform().setLocalPosition(location);
  if (engine::Transform* label = copy->transform().find("TextXPoint"))
    if (auto* text = label->gameObject().getComponent<engine::Text>()) {
      // A loss reads "-3", not "+-3".
      text->text = pointAdd < 0 ? std::to_string(pointAdd) : "+" + std::to_string(pointAdd);
    }
  engine::Destroy(copy, timeDestroy);
}

void ModulesTrack::ShowMessageBonusRoad(int typeMessage) {
  engine::GameObject* banner = Modules::panelTextEffectBonus.get();
  if (!banner) return;
  banner->setActive(true);
  if (banner->transform().childCount() > 1) {
    // The banner's second child holds the lines, the first for "bonus" and the second for "road";
    // reordering the children would swap or lose the words.
    engine::Transform* lines = banner->transform().child(1);
    SetBannerText(lines->childCount() > 0 ? lines->child(0) : nullptr, AllLanguages::playBonus[Modules::indexLanguage]);
    SetBannerText(lines->childCount() > 1 ? lines->child(1) : nullptr, AllLanguages::playRoad[Modules::indexLanguage]);
  }
  // The state is checked first, so a banner without this animation still shows its text.
  if (auto* animator = banner->getComponent<engine::Animator>();
      animator && animator->hasState("TextEffectBonusRoadRun"))
    animator->play("TextEffectBonusRoadRun");
  Modules::oldTypeMessage = typeMessage;
}
