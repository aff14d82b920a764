/*
 * Runs the high-score page from its opening to the move to the next page. CallStart writes the
 * captions, starts the score effect and places a fresh copy of the chosen hero at the entry point;
 * frame() then moves him to the show point. Escape and the tap share TapToContinue, and leaving
 * removes the hero. myHero links these steps: while it is empty, frame() moves nothing.
 */
#include "game/flow/PageHighScore.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/hero/ShadowFixed.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/EffectUpScore.h"
#include "game/progression/PageMoves.h"

namespace {
// Falls back to the first usable entry when no idHero equals codeHeroUse, and gives null only if
// no entry has a HeroController.
engine::GameObject* chosenHeroTemplate() {
  engine::GameObject* first = nullptr;
  for (const ObjectRef& h : Modules::listHeroUse) {
    if (!h) continue;
    auto* c = h->getComponent<HeroController>();
    if (!c) continue;
    if (!first) first = h.get();
    if (c->idHero == Modules::codeHeroUse) return h.get();
  }
  return first;
}
}  // namespace

const engine::MethodTable* PageHighScore::methods() const {
  static const auto table = engine::MethodTable::of<PageHighScore>({
      {"CallStart", &PageHighScore::CallStart},
      {"ChangeAllLanguage", &PageHighScore::ChangeAllLanguage},
      {"TapToContinue", &PageHighScore::TapToContinue},
      {"MovePageOver", &PageHighScore::MovePageOver},
  });
  return &table;
}

void PageHighScore::ChangeAllLanguage() {
  if (textTitleHighScore) textTitleHighScore->text = AllLanguages::otherNewHighScore[Modules::indexLanguage];
  if (textTapToContinue) textTapToContinue->text = AllLanguages::otherTapContinue[Modules::indexLanguage];
}

// Takes the shadow away while the hero's ShadowFixed can still be reached. Clearing myHero makes a
// second call harmless.
void PageHighScore::RemoveHero() {
  if (!myHero) return;
  if (auto* shadow = myHero->getComponent<ShadowFixed>()) shadow->RemoveShadow();
  engine::Destroy(myHero.get());
  myHero = {};
}

void PageHighScore::CallStart() {
  ChangeAllLanguage();
  if (textHighScore) {
    if (auto* effect = textHighScore->gameObject().getComponent<EffectUpScore>())
      effect->StartEffect(Modules::totalScore);
  }
  // Opening the page again replaces the earlier hero instead of adding a second one.
  RemoveHero();
  engine::GameObject* templ = chosenHeroTemplate();
  if (!templ || !pointBeginHero) return;
  engine::GameObject* hero = engine::Instantiate(*templ, pointBeginHero->transform().parent());
  hero->transform().setPosition(pointBeginHero->transform().position());
  hero->transform().setLocalEulerAngles(angleBeginHero);
  myHero = hero;
  auto* controller = hero->getComponent<HeroController>();
  controller->SetupShowMenu(2);
  controller->CallAniMenu(controller->aniRunNormal, 1, true);
}

void PageHighScore::frame() {
  if (engine::Input::useKeyDown(engine::Key::Escape)) {
    TapToContinue();
    return;
  }
  if (!myHero || !pointShowHero) return;
  engine::Transform& t = myHero->transform();
  const glm::vec3 to = pointShowHero->transform().position();
  const glm::vec3 gap = to - t.position();
  const float reach = speedMove * engine::Time::deltaTime();
  const float length = glm::length(gap);
  // At speed 3 and a frame of 0.02 s the reach is 0.06: a gap of 0.05 lands exactly on the target,
  // a longer one shrinks by 0.06. A zero gap also takes the first case, so it is never divided by.
  t.setPosition(length <= reach ? to : t.position() + gap / length * reach);
}

void PageHighScore::TapToContinue() {
  PageMoves::ButtonSound();
  MovePageOver();
}

void PageHighScore::MovePageOver() {
  RemoveHero();
  if (Modules::totalMysteryBox >= 1) {
    // Set before the box page opens, to name the page that follows it.
    Modules::nextPageOpenBox = "ShowAchievement";
    PageMoves::Open(Modules::containHighScore, Modules::containOpenBox);
    return;
  }
  PageMoves::Open(Modules::containHighScore, Modules::containAchievement);
}
