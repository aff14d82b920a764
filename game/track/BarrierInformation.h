#pragma once
// What the hero's contact handling needs to know about one collider of an
// obstacle: how to classify a touch and which crash it causes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

class BarrierInformation : public engine::Component {
 public:
  bool supportSkis = false;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;
  bool isWallLeft = false;
  bool isWallRight = false;
  bool neverDestroy = false;
  // The whole obstacle a clear-around hides; the collider's own object unless set.
  engine::Ref<engine::GameObject> parentBarrier;

 protected:
  void created() override {
    if (!parentBarrier) parentBarrier = &gameObject();
  }
};
