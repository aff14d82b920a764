#pragma once
// The mystery-box page, on the main camera of the box container: one box at
// a time, a tap bursts it, a prize of one of five kinds comes out and is
// added to the stock at once; after the last box the page goes on to
// `Modules.nextPageOpenBox`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class PageOpenMysteryBox : public engine::Component {
 public:
  std::vector<ObjectRef> listItemBonus;  // five prize templates, by kind
  ObjectRef containItemBonus;            // the prize's parent, with a panel animator
  ObjectRef mysteryBox, effectAura, effectExplosion;
  ObjectRef mysteryBoxUse, effectAuraUse, itemBonus;
  TextRef textKey, textCoin, textBox;
  TextRef textStatus, textTitleItem, textNoteItem;
  float timeCreateItem = 0.5f;
  bool openDone = false;
  bool allowTap = true;

  void CallStart();
  void TapScene();
  void CreateItemBonus();
  void AllowClickTap();
  void DestroyBox();

  // The prize kind for a draw r in 0..99: 40 % coins, 20 % keys,
  // 15 % hoverboards, 15 % head starts, 10 % score boosters.
  static int KindOf(int r);
  // Coins are paid in whole hundreds, at least one (halves to the even hundred).
  static int CoinPrize(int amount);
  // Adds a prize to the stock and saves it.
  static void Apply(int kind, int amount);
  // "3x HEADSTART", "200 COIN PACKAGE".
  static std::string TitleOf(int kind, int amount, int indexInfo);

  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  void WriteTotals();
  void Leave();
  ObjectRef Place(const ObjectRef& templ, engine::Transform* parent);
};
