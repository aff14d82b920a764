#pragma once
// The main game screen: the menu with its buttons and counters, the tap
// that turns it into a run, the run's heads-up display, the back key, and
// the reset back to the menu. It turns presses into swipes and double taps
// for the hero, creates the hero for each game and writes the buy-keys
// dialog's counts.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Button;
}
class EnemyController;
class HeroController;

class PageMainGame : public engine::Component {
 public:
  ObjectRef containUIMenu;
  ObjectRef containUIPlay;
  ObjectRef parentCam;
  ObjectRef enemyLeft;
  ObjectRef createEnemyLeft;
  glm::vec3 pointStartEnemyLeft{0};
  ObjectRef carPolice;
  // Anchors of the menu counters' "+N" effects.
  ObjectRef parentSkis;
  ObjectRef parentKey;
  // Keys needed and owned, shown by the buy-keys dialog.
  TextRef textNeedKeys;
  TextRef textTotalKeySave;
  // The menu's counters and captions.
  TextRef textTotalSkis, textTotalKeys, textSkis, textKey;
  TextRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop;
  TextRef textButApply, textButCancel, textFindOpponents;
  TextRef textButOnline;  // the online button's caption
  TextRef textTitleBonusFirst, textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;
  // The run overlay's pause button; off during an online race.
  engine::Ref<engine::Button> buttonPause;
  // The dialogs over the main screen.
  ObjectRef mesPauseGame, mesCountTime, mesSetting, getSkisBox, getKeysBox, missionsBox, challengeBox;
  ObjectRef listLanguageBox, networkBox, roomBox, findOpponentsBox;
  // Counter memory of the "+N" effects.
  int oldValueSkis = 0;
  int oldValueKeys = 0;
  // Recording: 0 idle, 1 recording, 2 paused. The recorder is inert here.
  int statusRecord = 0;

  // Swipes and taps.
  glm::vec2 startPos{0};
  bool firstSwipe = false;
  std::string oldSwipe;
  glm::vec2 oldTap{-1000, -1000};
  // The press now held is the second of a double tap; it counts when it is
  // released without having become a swipe.
  bool pendingDoubleTap = false;
  float minSwipeDistX = 50;
  float minSwipeDistY = 50;
  float originSwipeDistX = 50;
  float originSwipeDistY = 50;

  // Start sequence.
  bool mesAniStart = false;
  float timeAniStart = 1;
  float runTimeAniStart = 0;
  glm::vec3 pointHeroTarget{0};
  glm::vec3 pointEnemyLeftTarget{0};

  void InputButtonDown();
  void InputButtonStay();
  void InputButtonUp();
  void ResetDoubleTap() { oldTap = {-1000, -1000}; }
  // A press that became a swipe is no tap: neither half of a double tap.
  void ForgetTap();
  // A recognised swipe ("left", "right", "up", "down") as the hero's command.
  void SendSwipe(const std::string& direction, bool checkMoreMove);
  void SendDoubleTap();
  void UpdateValueSensitivity();

  void ClickPlayGame(bool playAudio);
  void StartMainGame();
  void ResetGame();
  void CheckTapNow();
  void UpdateNeedKeys(std::int64_t total);
  void UpdateKeys();

  // Captions, counters and offers of the menu.
  void ChangeAllLanguage();
  void EffectAddSkisKeys();
  void UpdateNewTotalSkis();
  void UpdateNewTotalKey();
  void ShowRateBox();
  bool CheckNoMessageShow() const;
  void ShowMissionsChallenge();
  void AudoHideChallenge();
  void ReCreateButtonItemBuys();
  void ButtonStopRecord();
  void HideCarPolice();

  // The menu's and the run's buttons.
  void ButtonRankingClick();
  void ButtonHeroClick();
  void ButtonShopClick();
  void ButtonSkisMenuClick();
  void ButtonKeyMenuClick();
  void ButtonMissionsClick();
  void ButtonChallengeClick();
  void ButtonSettingClick();
  void ButtonPauseGameClick();
  void ButtonOnlineClick();
  void ButtonRateClick();
  void ButtonShareFacebook();
  void ButtonInviteFacebook();
  void ButtonRecord();

  // The controller on the main camera, or none.
  static PageMainGame* Main();

  const engine::MethodTable* methods() const override;

 protected:
  void created() override;
  void frame() override;
  void destroyed() override;

 private:
  HeroController* Hero() const;
  EnemyController* Chaser() const;
  void CreateCharacters();
  static engine::GameObject* HeroTemplate(const std::string& code);
  static void AttachSkis(HeroController& hero);
  void CreateEnemyLeft(engine::Transform* parent);
  void SetupCharacterStart();
  void SetupCharacterPlay();
  void RunStartSequence();
  void BeginRun();
  void StartTutorial();
  void FireTrigger(const char* trigger);
  void ClickPlayGameByName(const std::string& playAudio);
  // The back key and the window losing focus, once a frame.
  void CheckBackKey();
  void CheckFocusLost();
  static void OpenDialog(const ObjectRef& dialog);

  bool firstFrameDone_ = false;
};
