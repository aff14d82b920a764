#pragma once
// The flash that covers the switch to and from the bonus road: on "TriOpen"
// the screen fills with warm light, holds in the state
// "BGEffectBonusRoadShow" while the world behind it changes, and clears on
// "TriClose". It never takes a press.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* BuildBonusRoadFlash(engine::Transform* canvas);
