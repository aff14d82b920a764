/*
 * Restarts one edge's sparks: stop comes before play, so a running effect begins again.
 */
#include "game/hero/PlaySparksSkis.h"

#include "engine/render/ParticleSystem.h"

void PlaySparksSkis::PlayParticle(bool leftSide) {
  engine::ParticleSystem* sparks = leftSide ? parLeft.get() : parRight.get();
  if (!sparks) return;
  sparks->stop(true);
  sparks->play(true);
}
