/*
 * Turns the hero's height into a fraction from 0 to 1 and scales the fog distances and the
 * backdrop's alpha by what remains of it. The fog settings are global and the material is shared,
 * so the last values written in flight stay until ResetValue or ResetOn puts the originals back.
 */
#include "game/effects/ChangeHeightFog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

const engine::MethodTable* ChangeHeightFog::methods() const {
  static const auto table = engine::MethodTable::of<ChangeHeightFog>({{"ResetValue", &ChangeHeightFog::ResetValue}});
  return &table;
}

void ChangeHeightFog::step() {
  engine::GameObject* hero = Modules::mainCharacter.get();
  if (!hero || Modules::statusGame != StatusGame::flyScene) return;
  // Below the ground the look stays at ground level, and a zero maxHeight
  // counts as already at the top instead of dividing by zero.
  const float height = hero->transform().position().y;
  // With maxHeight 50, a height of 25 gives 0.5, so the default fog of 70 to 130 becomes 35 to 65.
  const float t = maxHeight > 0 ? std::clamp(height / maxHeight, 0.f, 1.f) : 1.f;
  engine::Fog& fog = engine::RenderSettings::global().fog;
  // The minimum takes over near the top: at 0.9 the end would be 13, and is held at 30.
  fog.start = std::max(fogMinValue[0], fogOrigin[0] * (1 - t));
  fog.end = std::max(fogMinValue[1], fogOrigin[1] * (1 - t));
  if (matBGFakeCity) {
    engine::Color faded = colorOrigin;
    faded.a = std::max(0.f, 1 - t);
    matBGFakeCity->setColor("_Color", faded);
  }
}

void ChangeHeightFog::ResetValue() {
  engine::Fog& fog = engine::RenderSettings::global().fog;
  fog.start = fogOrigin[0];
  fog.end = fogOrigin[1];
  if (matBGFakeCity) matBGFakeCity->setColor("_Color", colorOrigin);
}

void ChangeHeightFog::ResetOn(engine::GameObject& camera) {
  auto* fog = camera.getComponent<ChangeHeightFog>();
  if (!fog) return;
  fog->ResetValue();
  fog->setEnabled(false);
}
