/*
 * Ties a particle emitter to a scene object. Enabling and disabling move the component in and out
 * of the registry that enabledSystems() exposes, starting it may begin playback, and each late
 * frame advances the emitter with the object's current world matrix.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings s, std::shared_ptr<Material> m) : material(std::move(m)), emitter_(s) {}

// Leaving here too keeps the registry from holding a pointer to a destroyed system.
ParticleSystem::~ParticleSystem() { ComponentRegistry<ParticleSystem>::leave(registrySlot_); }

void ParticleSystem::enabled() { ComponentRegistry<ParticleSystem>::join(this, registrySlot_); }
void ParticleSystem::disabled() { ComponentRegistry<ParticleSystem>::leave(registrySlot_); }

void ParticleSystem::started() {
  if (playOnAwake) emitter_.play();
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
  return ComponentRegistry<ParticleSystem>::all();
}

const std::shared_ptr<Material>& ParticleSystem::defaultMaterial() {
  // Built on the first call and then shared by every caller.
  static const std::shared_ptr<Material> m = [] {
    auto mat = std::make_shared<Material>("ParticleDefault", Shading::Particle);
    mat->blend = Blend::Alpha;
    return mat;
  }();
  return m;
}

void ParticleSystem::play(bool withChildren) {
  if (!withChildren) return emitter_.play();
  // Calls each emitter directly, as going through play() would make every child walk its own
  // subtree again.
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) p->emitter_.play();
}

void ParticleSystem::stop(bool withChildren, bool clear) {
  if (!withChildren) return emitter_.stop(clear);
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) p->emitter_.stop(clear);
}

void ParticleSystem::lateFrame() { emitter_.simulate(Time::deltaTime(), transform().localToWorldMatrix()); }

}  // namespace engine
