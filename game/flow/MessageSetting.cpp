/*
 * Shows the settings held in Modules and changes them on a tap. StartShowMessage writes the
 * captions once per opening, while ShowValues rewrites the values that can change while the dialog
 * is up. Most handlers follow one path: change the Modules value, apply it where something is
 * running, then call Saved() to refresh the labels and store everything. The slider stores without
 * refreshing, and the language button hands over to its own dialog.
 */
#include "game/flow/MessageSetting.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/MessageListLanguage.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"

namespace {
void say(const TextRef& text, const LanguageText& key) {
  if (text) text->text = key[Modules::indexLanguage];
}
void show(const TextRef& text, const std::string& value) {
  if (text) text->text = value;
}
// The toggles call this after changing their value, so the click is requested with the new setting
// already in place.
void button() { Modules::PlayAudioClipFree(Modules::audioButton, false); }
}  // namespace

const engine::MethodTable* MessageSetting::methods() const {
  static const auto table = engine::MethodTable::of<MessageSetting>({
      {"StartShowMessage", &MessageSetting::StartShowMessage},
      {"ButtonLanguageClick", &MessageSetting::ButtonLanguageClick},
      {"ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick},
      {"ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick},
      {"ButtonReducedEffects", &MessageSetting::ButtonReducedEffects},
      {"SliderSensitivity", &MessageSetting::SliderSensitivity},
      {"ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy},
      {"ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld},
      {"ButtonCloseMessage", &MessageSetting::ButtonCloseMessage},
      {"ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy},
      {"ButtonQuitGame", &MessageSetting::ButtonQuitGame},
  });
  return &table;
}

// 1 alone reads as on; 0 and any other number read as off.
const std::string& MessageSetting::OnOff(int value) {
  return (value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff)[Modules::indexLanguage];
}

// The number counts the reduction, not the quality: 2 is low, 1 is medium, and 0 or anything else
// is high.
const std::string& MessageSetting::Level(int reducedEffect) {
  const LanguageText& key = reducedEffect == 2   ? AllLanguages::menuLow
                            : reducedEffect == 1 ? AllLanguages::menuMedium
                                                 : AllLanguages::menuHigh;
  return key[Modules::indexLanguage];
}

void MessageSetting::StartShowMessage() {
  const int i = Modules::indexLanguage;
  // The flag keeps its present sprite when the index is out of range or the language has no icon.
  if (iconFlag && i >= 0 && i < static_cast<int>(AllLanguages::listIconLang.size()) && AllLanguages::listIconLang[i])
    iconFlag->sprite = *AllLanguages::listIconLang[i];
  say(textTitle, AllLanguages::menuSetting);
  say(textLanguage, AllLanguages::menuLanguage);
  say(textBGMusic, AllLanguages::menuBGMusic);
  say(textAGMusic, AllLanguages::menuActionSound);
  say(textLevelEffect, AllLanguages::menuLevelEffect);
  say(textSkyEffect, AllLanguages::menuSkyEffect);
  say(textSensitivity, AllLanguages::menuSensitivity);
  say(textCompetitor, AllLanguages::menuCompititor);
  say(textCurvedWorld, AllLanguages::menuCurvedWorld);
  say(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy);
  say(textButtonQuitGame, AllLanguages::menuQuitGame);
  show(valueLanguage, AllLanguages::listLangShort[i]);
  ShowValues();
  // Set without notifying, so that opening the dialog does not run SliderSensitivity and save
  // again. The setting is kept in hundredths: 35 puts the slider at 0.35.
  if (engine::Slider* slider = sliderSensitivity.get())
    slider->setValueWithoutNotify(Modules::valueSensitivity / 100.f);
}

void MessageSetting::ShowValues() {
  show(valueVolumeBG, OnOff(Modules::volumeBackground));
  show(valueVolumeAT, OnOff(Modules::volumeAction));
  show(valueReducedEffect, Level(Modules::reducedEffect));
  show(valueSkyEffect, OnOff(Modules::skyEffect));
  show(valueCountryEnemy,
       (Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend)[Modules::indexLanguage]);
  show(valueCurvedWorld, OnOff(Modules::curvedWorld));
}

// Last part of a toggle. It reads the values back from Modules, so a handler must assign the new
// one before calling it.
void MessageSetting::Saved() {
  ShowValues();
  ModulesSave::SaveSettingValue();
}

void MessageSetting::frame() {
  // The language list over this dialog takes the back key itself.
  if (listLanguages && listLanguages->activeInHierarchy()) return;
  if (BackKey::Take()) ButtonCloseMessage();
}

void MessageSetting::ButtonLanguageClick() {
  button();
  engine::GameObject* list = listLanguages.get();
  if (!list) return;
  list->setActive(true);
  if (auto* animator = list->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
  if (auto* dialog = list->getComponent<MessageListLanguage>()) dialog->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
  Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
  // The loop is requested again after the flip, so the call is made under the new music setting.
  // Without a main page there is no transform to play it on, and the setting is just stored.
  if (PageMainGame* page = PageMainGame::Main())
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &page->transform());
  Saved();
  button();
}

void MessageSetting::ButtonVolumeATClick() {
  Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
  Saved();
  button();
}

void MessageSetting::ButtonReducedEffects() {
  // Steps 2, 1, 0 and back to 2, which the label shows as low, medium, high, low. An unexpected
  // value also goes to 2.
  Modules::reducedEffect = Modules::reducedEffect == 2 ? 1 : Modules::reducedEffect == 1 ? 0 : 2;
  Saved();
  button();
}

void MessageSetting::SliderSensitivity() {
  if (!sliderSensitivity) return;
  // Rounded rather than cut off: a slider at 0.678 is stored as 68, not 67.
  Modules::valueSensitivity = static_cast<int>(std::lround(sliderSensitivity->value() * 100));
  if (PageMainGame* page = PageMainGame::Main()) page->UpdateValueSensitivity();
  // Skips Saved(), because ShowValues has no label for the sensitivity.
  ModulesSave::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
  // 1 shows the country label and 0 the friend label; any value other than 0 turns to 0.
  Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
  Saved();
  button();
}

void MessageSetting::ButtonCurvedWorld() {
  Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
  // The member is the scene object and the Modules value is the stored flag. The object follows
  // the flag at once instead of waiting for the next run.
  if (curvedWorld) curvedWorld->setActive(Modules::curvedWorld == 1);
  Saved();
  button();
}

void MessageSetting::ButtonCloseMessage() {
  button();
  // With an animator the object stays active so the closing animation can play; without one it is
  // hidden directly. Nothing is saved here, since each change was stored when it was made.
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
  BridgeHooks::adHome();
}

void MessageSetting::ButtonQuitGame() {
  button();
  MainScreenHooks::adQuit();
}
