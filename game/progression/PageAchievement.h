#pragma once
// The results page, on the main camera of the results container: the run's
// score and coins count up (or the best score and the coin total when it is
// opened without a run), the banked keys and coins, the best score, a
// blinking double-coins offer after a run, and the ways on: play again,
// home, shop.
//
// Sources: PageAchievement.cpp (set-up, captions, double coins),
// PageAchievementButtons.cpp (navigation and tabs).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Button;
class Graphic;
class Image;
}  // namespace engine

class PageAchievement : public engine::Component {
 public:
  TextRef textKey;
  TextRef textCoin;
  TextRef textHighScore;  // count-up of the score, with an EffectUpScore
  TextRef textHighCoin;   // count-up of the coins, with an EffectUpScore
  TextRef fbScore;
  engine::Ref<engine::Button> doubleCoin;
  engine::Color colorBlinkCoinA{1, 1, 1, 1};
  engine::Color colorBlinkCoinB{0, 1, 0, 1};
  engine::Color colorBlinkTextA{0, 0, 0, 1};
  engine::Color colorBlinkTextB{1, 1, 1, 1};

  // Captions refreshed from the language table.
  TextRef textPlay, textScore, textDoubleCoin, textNoName;
  TextRef textTopFriendA, textTopFriendB, textTopCountryA, textTopCountryB;
  TextRef textTopWorldA, textTopWorldB, textTopWorldC, textTopMultiplayerA, textTopMultiplayerB;
  TextRef textLoadingA, textLoadingB, textLoadingC, textLoginFB, textNoteBonus;
  // Captions of this page's own layout.
  TextRef textBestScore, textGoHome, textShop;

  // Score lists, built by the score service when it runs.
  ObjectRef panelTopCountry, panelTopWorld, panelTopMultiplayer;
  ObjectRef panelLoadingB, panelLoadingC, panelLoadingD;
  ObjectRef panelFBLogin;
  bool statusPost = false;
  // The double coins of the run on show are paid, or there is no run to double.
  bool doublePaid = true;

  void CallStart();
  void ChangeAllLanguage();
  void DoubleCoins();
  void CallReward(bool obj);
  void BlinkDoubleCoin();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonShopClick();
  void ButtonTopCountryClick();
  void ButtonTopWorldClick();
  void ButtonTopMultiplayerClick();
  void ButtonTopFacebookClick();
  void PostScoreWorld();

  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;
  void disabled() override;

 private:
  void StartCount(const TextRef& text, float value);
  void PaintDoubleCoin(engine::Color image, engine::Color text);
  void ShowScoreLists();
  bool ResultsShown() const;
  engine::Graphic* DoubleCoinImage() const;
  static void ShowMainGame();
};
