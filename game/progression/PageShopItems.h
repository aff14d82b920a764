#pragma once
// The item shop, on the main camera of the shop container: consumables on
// one panel, the six upgrades on the other, the totals and the best score,
// and the ways on (play, home, the results page).
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class PageShopItems : public engine::Component {
 public:
  TextRef textKey, textCoin;
  TextRef textHighScore;  // best score, with an EffectUpScore
  ObjectRef panelBuyItem, panelUpgrades;

  TextRef textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textSingleUse, textPlay;
  std::vector<TextRef> textBuy;
  TextRef textHoverboard, textHoverboardNote, textChestBox, textChestBoxNote;
  TextRef textHeadStart, textHeadStartNote, textScoreBooster, textScoreBoosterNote;
  TextRef textJetpack, textJetpackNote, textSuperSneaker, textSuperSneakerNote;
  TextRef textMagnet, textMagnetNote, textMultiplier, textMultiplierNote;
  TextRef textHoverbike, textHoverbikeNote, textHoverboardU, textHoverboardUNote;
  // Captions of this page's own layout.
  TextRef textGoHome, textRank, textBestScore;
  std::vector<ObjectRef> listSingleItems;  // objects carrying a BuyItemController

  void CallStart();
  void UpdateCoins();
  void UpdateKeys();
  void ChangeAllLanguage();
  void ButtonBuyItemClick();
  void ButtonUpgradesClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();

  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;
};
