#pragma once
// The main game screen, so far as far as a run needs it: it turns presses
// into swipes and double taps for the hero, creates the hero for each game,
// plays the start sequence into the run, resets back to the menu, and writes
// the buy-keys dialog's counts.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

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
  // Keys needed and owned, shown by the buy-keys dialog.
  TextRef textNeedKeys;
  TextRef textTotalKeySave;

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
  void CreateEnemyLeft(engine::Transform* parent);
  void SetupCharacterStart();
  void SetupCharacterPlay();
  void RunStartSequence();
  void BeginRun();
  void StartTutorial();
  void FireTrigger(const char* trigger);
  void ClickPlayGameByName(const std::string& playAudio);

  bool firstFrameDone_ = false;
};
