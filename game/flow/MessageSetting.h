#pragma once
// The settings dialog: language, music, sounds, level of effects,
// sensitivity, competitor source, curved world and quit. Every change takes
// effect and is saved at once.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class MessageSetting : public engine::Component {
 public:
  TextRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
      valueCurvedWorld;
  engine::Ref<engine::Image> iconFlag;
  engine::Ref<engine::Slider> sliderSensitivity;
  ObjectRef listLanguages;
  ObjectRef curvedWorld;
  TextRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
      textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

  void StartShowMessage();
  void ButtonLanguageClick();
  void ButtonVolumeBGClick();
  void ButtonVolumeATClick();
  void ButtonReducedEffects();
  void SliderSensitivity();
  void ButtonCountryEnemy();
  void ButtonCurvedWorld();
  void ButtonCloseMessage();
  void ButtonPrivacyPolicy() {}
  void ButtonQuitGame();
  const engine::MethodTable* methods() const override;

  // The label of an on/off value and of a level of effects.
  static const std::string& OnOff(int value);
  static const std::string& Level(int reducedEffect);

 protected:
  void frame() override;

 private:
  void ShowValues();
  void Saved();
};
