#pragma once
// The hero and hoverboard collection, on the main camera of
// `containHeroConstruct`: a row of posed thumbnails per panel, the chosen
// entry on display (the hero in his menu pose, or riding the chosen board),
// its card, and one button that reads the price, "SELECTED" or "UNLOCKED"
// and buys or chooses. Every choice and purchase is saved at once.
//
// Sources: PageConstructHero.cpp (panels, display, buying),
// PageConstructHeroLists.cpp (the thumbnail rows, one entry per physics step).
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}
class HeroController;
class SkisController;

class PageConstructHero : public engine::Component {
 public:
  TextRef textKey, textCoin, textHighScore;
  ObjectRef panelBuyHero, panelBuySkis;
  ObjectRef contentHero, contentSkis;    // the thumbnail buttons
  ObjectRef itemTempHero, itemTempSkis;  // thumbnail button templates
  ObjectRef stage;                       // where the models stand
  // Display and thumbnails, in the stage's space.
  glm::vec3 pointShowHero{0, 0, 0}, pointShowSkis{0, 0.4f, 0};
  float scaleShowHero = 1, scaleShowSkis = 1;
  std::vector<glm::vec3> pointShowThumHero, pointShowThumSkis;  // one per entry
  std::vector<glm::vec2> thumbAtHero, thumbAtSkis;              // the buttons over them, in the content's space
  float scaleShowThumHero = 0.18f, scaleShowThumSkis = 0.22f;
  ObjectRef heroChooseShow;
  engine::Ref<engine::Image> iconHeroSale, iconSkisSale;

  TextRef textValueHero, textValueSkis, textNoteHero, textNoteSkis;
  engine::Color colorError{1, 0, 0, 1};
  engine::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
  std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
  bool showErrorHero = false, showErrorSkis = false;

  std::string codeHeroChoose = "001", codeSkisChoose = "001";
  int indexChooseHero = 0, indexChooseSkis = 0;
  bool mesLoadListHero = false, mesLoadListSkis = false;
  int runLoadListHero = 0, runLoadListSkis = 0;

  TextRef textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
  // Captions of this page's own layout.
  TextRef textGoHome, textRank;

  void CallStart();
  void UpdateTextCoinAndKey();
  void ButtonBuyHeroClick(bool playAudio);
  void OpenHeroPanel() { ButtonBuyHeroClick(true); }
  void OpenSkisPanel() { ButtonBuySkisClick(true); }
  void ButtonBuySkisClick(bool playAudio);
  void ButtonHeroClick(const std::string& codeHero);
  void ButtonSkisClick(const std::string& codeSkis);
  void ButtonCoinHeroClick();
  void ButtonCoinSkisClick();
  void LoadListHero();
  void LoadListSkis();
  void LoadHeroChoose();
  void LoadSkisChoose();
  void ResetButtonListHero(const std::string& codeActive);
  void ResetButtonListSkis(const std::string& codeActive);
  void ShowMessageErrorHero(const std::string& textError);
  void ResetValueOriginHero();
  void ShowMessageErrorSkis(const std::string& textError);
  void ResetValueOriginSkis();
  void ChangeAllLanguage();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();

  // Owned codes that name no hero or board of this version are forgotten,
  // and a choice that is not owned falls back to "001".
  static void ForgetUnknownCodes();
  static HeroController* Hero(const std::string& code);
  static SkisController* Skis(const std::string& code);

  const engine::MethodTable* methods() const override;

 protected:
  void step() override;

 private:
  void BuildThumb(bool heroes);
  void ClearContent(const ObjectRef& content);
  void ShowHeroPrice();
  void ShowSkisPrice();
  void MadeChoice();
};
