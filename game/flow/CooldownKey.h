#pragma once
// The menu's free-key offer: after a wait from the stamp under "GetKey" the
// player may watch a rewarded video for one key. The free-hoverboard offer
// (CooldownSkis) is the same dialog with its own texts and reward.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class CooldownKey : public engine::Component {
 public:
  int secondsCooldown = 15;
  engine::Ref<engine::Image> runProgress;
  TextRef textNumMenu;
  ObjectRef messageBox;
  bool allowClick = false;
  TextRef textTitle, textInfo, textStatus;
  TextRef textButton;  // the watch button's caption

  void ShowMessageBox();
  void UpdateTime();
  void ButtonViewAdsClick();
  void ButtonCloseClick();
  const engine::MethodTable* methods() const override;

  // One key ("Key") or one hoverboard ("Skis") for a watched video, by
  // `Modules::itemBonusViewAds`; anything else grants nothing.
  static void RewardKeysSkis();

 protected:
  void frame() override;
  // What tells the two offers apart.
  virtual const char* Reward() const { return "Key"; }
  virtual void SayTitles();
  virtual void Wait();
  virtual bool RequestVideo(const std::function<void(bool)>& done);
  void CallReward(bool watched);
  bool Open() const;

 private:
  bool showing_ = false;
};
