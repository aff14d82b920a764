#pragma once
// The end of a race on screen: the banner (headline, milestone title and
// bonus), the coloured result stage behind it, and the result dialog whose
// OKAY banks the run and returns to the menu.
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

// The stage's colours: green light for a win, red for a loss.
class ColorBGWinLose : public engine::Component {
 public:
  engine::Ref<engine::Image> matBackground, matGlow;
  // The run shows through, stopped where it ended.
  engine::Color winBackground = engine::Color::rgb255(18, 92, 52, 200);
  engine::Color loseBackground = engine::Color::rgb255(110, 24, 30, 200);
  engine::Color winGlow = engine::Color::rgb255(120, 255, 140);
  engine::Color loseGlow = engine::Color::rgb255(255, 110, 90);

  void SetColor(bool winStatus);
};

// The banner over the stage; its entrance is a swell of the headline.
class WinLoseBanner : public engine::Component {
 public:
  TextRef headline, textTitle, textBonus;

  // 0 a win, 1 a loss. The bonus is shown only: the race manager pays it
  // in the step that records the milestone.
  static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);

 protected:
  void frame() override;

 private:
  float pop_ = 1;
};

class MessageResultOnline : public engine::Component {
 public:
  TextRef textButOkay, textTitle, textScore, textCoins;

  // The manager's HideEffect: false when there is no result screen to show.
  static bool ShowResult(bool win, bool draw, const std::string& title, int bonus);
  void ShowMessageBox();
  void UpdateLanguages();
  void ButtonOkayClick();
  const engine::MethodTable* methods() const override;
};
