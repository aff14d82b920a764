/*
 * Picks and plays the sound at start, then books the object's own removal.
 */
#include "game/effects/DestroyParticle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

void DestroyParticle::started() {
  if (!listSound.empty())
    sound = listSound[static_cast<size_t>(engine::Random::range(0, static_cast<int>(listSound.size())))];
  Modules::PlayAudioClipFree(sound, sound && sound->name() == "EatCoin");
  if (timeMore < 0) return;
  float lifetime = timeMore;
  // Only the first particle system found is measured, so timeMore has to cover a part that runs
  // longer.
  if (const auto* particles = gameObject().getComponentInChildren<engine::ParticleSystem>())
    lifetime += particles->duration();
  engine::Destroy(&gameObject(), lifetime);
}
