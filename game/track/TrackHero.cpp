/*
 * Answers the track's questions about the hero through Modules::mainCharacter, looked up afresh at
 * each call, so a replaced or missing hero needs no special care from callers.
 */
#include "game/track/TrackHero.h"

#include "engine/core/GameObject.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"

glm::vec3 TrackHero::Position() {
  engine::GameObject* hero = Modules::mainCharacter.get();
  return hero ? hero->transform().position() : glm::vec3(0);
}

float TrackHero::GroundNear() {
  engine::GameObject* hero = Modules::mainCharacter.get();
  HeroController* controller = hero ? hero->getComponent<HeroController>() : nullptr;
  return controller ? controller->GetGroundNear() : 0.f;
}
