/*
 * Builds the particle effects for coins and items ahead of use and adds them to the lists of the
 * HighItemsController, parented to its transform. Effect() makes a root that carries the player
 * and its sound, with the particle system on a child; Burst() derives the particle settings from a
 * few numbers.
 */
#include "game/content/track/TrackEffectPools.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/resources/GameResources.h"
#include "game/effects/PlayParticle.h"
#include "game/track/HighItemsController.h"

using engine::Color;
using engine::GameObject;

namespace {

// A name missing from the bank gives a null clip, so the effect is still built, just without a
// sound.
AudioClipRef Clip(const char* name) {
  const auto& bank = GameSoundBank();
  auto it = bank.find(name);
  return it == bank.end() ? nullptr : it->second;
}

engine::ParticleSettings Burst(int count, Color colour, float speed, float size) {
  engine::ParticleSettings s;
  s.duration = 0.4f;
  s.burst = count;
  s.lifetime = {0.25f, 0.5f};
  // Speed and size are upper ends: the coin sparkle's 2 and 0.25 give speeds of 1 to 2 and sizes
  // of 0.15 to 0.25.
  s.speed = {speed * 0.5f, speed};
  s.size = {size * 0.6f, size};
  s.endSize = 0.1f;
  s.coneAngle = 180;
  s.radius = 0.3f;
  s.gravity = 2;
  s.startColor = colour;
  // The same colour at zero alpha, so particles fade out without changing hue.
  s.endColor = {colour.r, colour.g, colour.b, 0};
  return s;
}

GameObject* Effect(const char* name, engine::Transform* parent, const engine::ParticleSettings& settings,
                   const AudioClipRef& sound) {
  GameObject* root = GameObject::create(name, parent);
  root->addComponent<PlayParticle>()->audioPlay = sound;
  GameObject::create("Particles", &root->transform())->addComponent<engine::ParticleSystem>(settings);
  return root;
}

}  // namespace

void TrackEffectPools::Fill(HighItemsController& pools) {
  engine::Transform* home = &pools.transform();
  for (int i = 0; i < 8; ++i)
    pools.listParCoins.emplace_back(
        Effect("CoinSparkle", home, Burst(6, Color::rgb255(255, 250, 200), 2, 0.25f), nullptr));
  for (int i = 0; i < 8; ++i)
    pools.listParEatCoins.emplace_back(
        Effect("CoinFlash", home, Burst(12, Color::rgb255(255, 210, 60), 5, 0.3f), Clip("audioCoin")));
  for (int i = 0; i < 4; ++i)
    pools.listParEatItems.emplace_back(
        Effect("ItemFlash", home, Burst(24, Color::rgb255(160, 230, 255), 7, 0.4f), Clip("audioShowMessage")));
}
