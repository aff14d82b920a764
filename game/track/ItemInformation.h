#pragma once
// A collectable on the track: whether it shows when its segment is placed
// (or gives its place to an alternative), the reveal of a coin as the hero
// comes near, its spin and hiding behind the hero. The hero's pick-up rule
// reads `typeItem` and the gate and challenge fields.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"
#include "game/state/Modules.h"

class ItemInformation : public engine::Component {
 public:
  TypeItems typeItem = TypeItems::coin;
  int percentShow = 100;
  ObjectRef objectOther;
  engine::Ref<engine::GameObject> pointFllow;  // nextGate: the point the camera follows
  ObjectRef meshShow;                          // missions, challenge: the model made at set-up
  float speedRotate = 50;                      // degrees per second
  bool heightItem = false;                     // shown and revealed only while the hero flies
  std::string valueText;                       // challenge: the letter
  int indexText = -1;                          // challenge: its place in the word
  bool checkShowItems = false;
  bool startNow = false;

  void CallStart();
  void ResetItem();
  void UpdateShowItems();

 protected:
  void step() override;

 private:
  bool Hidden();
  bool GiveUpPlace();
  void HideChildren();
  bool MakeMissionModel();
  bool MakeChallengeModel();
  void ReplaceMesh(const engine::GameObject& model);
  bool RevealsLikeCoins() const { return typeItem == TypeItems::coin || heightItem; }
};
