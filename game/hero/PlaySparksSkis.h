#pragma once
// The sparks a hoverboard throws from one of its edges, as when it grinds
// along a wall.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

class PlaySparksSkis : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> parLeft;
  engine::Ref<engine::ParticleSystem> parRight;

  // Restarts the sparks of that edge; an edge without sparks is skipped.
  void PlayParticle(bool leftSide);
};
