#pragma once
// Put on a coin while a magnet source pulls it: the coin leaves its segment,
// flies to the target and is counted on arrival. A coin being pulled is
// skipped by the hero's pick-up and by the coin reveal.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MoveToMagnet : public engine::Component {
 public:
  engine::Ref<engine::GameObject> myMagnet;
  float speedMove = 0.1f;
  float radiusEnd = 0.1f;
  engine::Ref<engine::Transform> oldParent;

  void DestroyMe();

 protected:
  void created() override;
  void step() override;

 private:
  void SetColliderEnabled(bool on);
  bool ended_ = false;
};
