#pragma once
// A coin-attraction source on a model the hero carries (magnet, sneakers,
// hoverboard); it works while its model is shown. Ten times a second it
// hands each revealed coin in reach a mover that flies it in.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/state/GameTypes.h"

class ItemInformation;

class MagnetController : public engine::Component {
 public:
  float radiusMagnet = 10;
  float speedMove = 0.1f;
  float radiusEnd = 0.1f;
  TypeMagnet typeMagnet = TypeMagnet::magnet;
  float oldTime = 0;

  void SetupCoins(engine::GameObject* coinSet, engine::GameObject* objectFollow);

 protected:
  void step() override;

 private:
  bool Works() const;
  static ItemInformation* RevealedCoin(engine::GameObject& object);
  bool SweptByHero(const engine::GameObject& coin, const engine::GameObject& hero) const;
};
