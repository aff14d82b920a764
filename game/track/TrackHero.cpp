#include "game/track/TrackHero.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"
#include "game/track/pending/HeroGroundStandIn.h"

glm::vec3 TrackHero::Position() {
  engine::GameObject* hero = Modules::mainCharacter.get();
  return hero ? hero->transform().position() : glm::vec3(0);
}

float TrackHero::GroundNear() { return HeroGroundStandIn::GetGroundNear(Modules::mainCharacter.get()); }
