/*
 * Ties a component's place in the animation stage to its being enabled, and picks the clock it
 * runs on. Destruction also removes it, so the stage keeps no pointer to it.
 */
#include "engine/anim/AnimationComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Time.h"

namespace engine {

float AnimationComponent::frameDelta() const {
  return updateMode_ == AnimationUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void AnimationComponent::enabled() { AnimationSystem::add(this); }
void AnimationComponent::disabled() { AnimationSystem::remove(this); }
void AnimationComponent::destroyed() { AnimationSystem::remove(this); }

}  // namespace engine
