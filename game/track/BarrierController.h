#pragma once
// The root of an obstacle on a segment: whether it appears when its segment
// is placed (or gives its place to an alternative), its drive toward the
// hero, its horn and lights, and hiding once it is far behind.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

class BarrierController : public engine::Component {
 public:
  float lengthBarrier = 0;
  int percentShow = 100;
  float speedMove = 0;  // per physics step and unit of game speed; negative comes toward the hero
  ObjectRef objectOther;
  float farMoreHide = 0;
  ObjectRef listLights;
  AudioClipRef audioHorn;
  int percentPlay = 100;
  float distancePlay = 70;
  bool statusPlay = false;
  bool startNow = false;

  void CallStart();
  void ResetBarrier() { startNow = false; }

 protected:
  void step() override;

 private:
  float NearEnd() const;
  void TestHorn();
};
