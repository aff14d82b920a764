/*
 * Starts the sound and the particle systems on the direct children together; systems on the root
 * itself are not started here.
 */
#include "game/effects/PlayParticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void PlayParticle::Play(bool isCoins) {
  Modules::PlayAudioClipFree(audioPlay, isCoins);
  for (engine::Transform* child : transform().children())
    for (engine::ParticleSystem* particles : child->gameObject().getComponents<engine::ParticleSystem>())
      particles->play(false);
}

bool PlayParticle::IsPlay() const {
  // With no children, or no particles on the first one, the burst counts as finished.
  if (transform().childCount() == 0) return false;
  const auto* particles = transform().child(0)->gameObject().getComponent<engine::ParticleSystem>();
  return particles && particles->isPlaying();
}
