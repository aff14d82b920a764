#pragma once
// The player's hero. He never moves forward: the track streams toward him
// while he changes lane, jumps, rolls, falls and lands, driven one step per
// frame by this component (gravity or kinematics switched off meanwhile) and
// by the physics for falls. Contacts decide whether he lands, stumbles or
// crashes. The same component also serves as a display model on menu pages.
//
// Sources by area: HeroController.cpp (per-frame update, restart, body and
// ground), HeroControllerLanes.cpp, HeroControllerJumps.cpp,
// HeroControllerContacts.cpp, HeroControllerClips.cpp, HeroControllerSkis.cpp.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/HeroClipSet.h"
#include "game/state/GameTypes.h"
#include "game/state/Modules.h"

namespace engine {
class BoxCollider;
class ClipPlayer;
class Rigidbody;
}  // namespace engine

class CameraController;
class BarrierInformation;
class LanguageText;

class HeroController : public engine::Component, public HeroClipSet {
 public:
  // Lanes and bounce-back.
  float moveLeftRight = 5;
  float speedMoveLeftRight = 1;
  float speedMoveBack = 1;
  float numSpeedAct = 2;
  int numberLaneOld = 0;
  int numberLaneNew = 0;
  glm::vec3 oldPointBefore{0};
  float speedMove = 1;
  int sightCheckMove = 1;
  bool mesStartMove = false;
  bool doneMoveLeftRight = true;
  bool stopMoveLeftRight = false;
  float speedBack = 1;
  int sightCheckBack = 1;
  bool mesStartBack = false;
  bool doneBackHero = true;
  std::vector<engine::Ref<engine::BoxCollider>> listCollCheck;
  int handleJumpSkisWall = 0;  // 1 riding a wall on the left, 2 on the right
  int addMoreMove = 0;         // buffered swipe: 1 left, 2 right, 3 up, 4 down
  // Seconds a stumble's slow-down lasts when no move of his ends it sooner.
  float timeSlowSpeed = 1;
  std::uint64_t checkEnterExitCol = 0;  // object last landed on
  bool overBonusRoad = false;
  int onlyShowMenu = 0;  // 1 display model, 2 display model without shadow
  StatusHero statusHero = StatusHero::run;
  TypeAniRun typeAniRun = TypeAniRun::runNormal;
  TypeAniRun mesAniRunNow = TypeAniRun::runNormal;

  // Jumps, hangs and the roll.
  bool mesStartJump = false;
  bool doneJumpHero = true;
  bool checkFalling = false;
  bool isDown = false;
  float jumpNormalHeight = 5, speedJumpNormal = 1;
  float jumpPowerHeight = 7, speedJumpPower = 1;
  float jumpRocketHeight = 20, speedJumpRocket = 1;
  float jumpJumperHeight = 20, speedJumpJumper = 1;
  float jumpCableHeight = 20, speedJumpCable = 1;
  float jumpBonusHeight = 10, speedJumpBonus = 1;
  float timeFallNormal = 0.2f, timeFallPower = 0.3f, timeFallJumper = 2;
  float countTimeFallNormal = 0, countTimeFallPower = 0, countTimeFallJumper = 0;
  float speedJump = 1;
  float maxHeightJump = 100;
  float timeLerpJump = 100;
  float timeBeginJump = 0;
  float originScaleY = 1, originScaleX = 1, originPointY = 0.5f;
  bool hideMeshBonus = false;

  // Contacts.
  TypeCollider typeCollider = TypeCollider::front;
  std::string valueChallenge;
  int indexChallenge = -1;
  ObjectRef itemCamera;
  ObjectRef myHotAirBalloon;
  ObjectRef skisNow;
  ObjectRef skisHide;
  ObjectRef mySkis;

  // The balloon flight.
  float balloonHeight = 100;
  float speedBalloonFly = 1;
  float speedFlying = 0;
  float timeFlying = 0;  // seconds at full height before the descent
  float runTimeFlying = 0;
  bool isFlying = false;
  bool mesFlyBalloon = false;

  // Parts of the hero object.
  ObjectRef myCollider;
  ObjectRef pointCheckRay;
  ObjectRef pointShowHero;
  engine::Ref<engine::ClipPlayer> aniHero;

  // Description for the menus and the collection.
  float numSpeedAni = 3;
  std::string idHero = "001";
  std::string codeBody = "N01";
  float costHero = 10000;
  int noteHero = 0;
  SpriteRef iconSale;
  std::vector<ObjectRef> listObjectHide;
  ObjectRef modelIdelStun, modelIdelWin, modelIdelLose;

  // Called by the input, the main controller, the lifecycle and the pages.
  void MoveLeft(bool checkMoreMove);
  void MoveRight(bool checkMoreMove);
  void MoveUp(bool checkMoreMove);
  void MoveDown(bool checkMoreMove);
  void UseSkis();
  void ReStart();
  void ResetItemUse();
  void SetupShowMenu(int indexValue);
  float GetGroundNear() const;
  glm::vec3 GetOldPoint() const { return oldPointBefore; }
  void ResetStatus();

  // Lane change and bounce-back.
  void MoveHero(bool moveLeft);
  void RunMoveHero();
  void SetDoneMoveLeftRight();
  void AutoControlLast();
  void BackHero(float timeMore);
  void HandleBackHero(float timeMore);
  void RunBackHero();
  void SetDoneBackHero();
  void GetCollWhenBack();

  // Body and ground.
  void AddForceHero(float value);
  void RemoveForceHero(bool sleep);
  void SetRigibodyNormal();
  void RemoveSpeedSlow();
  bool CheckNearGround(float heightCheck) const;
  void CheckCeintBlock();
  void UpdateFarEnemy();
  void RemoveGuide();

  // Jumps, rolls, falls and landings.
  void JumpHero();
  void RunJumpHero();
  void SetFallJumpHero();
  bool ResetDown(bool addFore, bool checkDown);
  bool SetFallingAfterAction(bool addFore, bool checkDown);
  void HandleOnTerrain();

  // The hoverboard.
  void RemoveSkisItem(bool setAni);
  void SetAniRemoveSkis();

  // Contacts, stumbles and crashes.
  void ColliderWithBarrier(TypeFalling typeDie);
  void ColliderObjectSlowSpeed();
  void RebornSkis();
  void ShowBoxSaveMe();
  void SetStopGame();
  void SetBackObjectFollow();
  void ShowPanelCrack();
  void DestroyBalloon();
  // A pick-up takes effect.
  void Collect(TypeItems type, float pointX);

  // Power-ups (HeroControllerItems.cpp): everything collected or bought
  // takes effect through RunFunctionItem.
  void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  void RemovePowerItem();
  void RemoveMagnetItem(bool setAni);
  void RemoveXPointItem();
  void RemoveRocketItem(bool setAni);
  void RemoveJumperItem(bool setAni);
  void RemoveCableItem(bool setAni);
  void RemoveProgress(TypeItems codeItem);
  void UpdateXPoint();
  void AudoHideChallenge();
  void SetAniAddMagnet();
  void SetAniAddRocket();
  void SetAniAddJumper();
  void SetAniAddCable();
  void SetAniAddBalloon();
  void SetAniAddBonus();
  void SetAniRemoveMagnet();
  void SetAniRemoveJumperRocketCable();
  void SetAniAfterFall();
  void SetLaneFollowItem(float pointItems);
  void CreateEffectItemFly(float speedMore);
  void RemoveEffectItemFly();

  // The balloon and the way down from the bonus road (HeroControllerFlights.cpp).
  void FlyBalloon();
  void RunFlyBalloon();
  void SetFallBalloon();
  void SetDownBonusRoad(int typeAni);
  void CheckEffectBonusDone();

  // Clips.
  void CallAniNew(const HeroClip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  float CallAniMenu(const HeroClip& aniClip, float speedAni, bool loopAni);
  bool CheckAniRunBasic() const;
  // A looping running clip of any style is what the hero shows.
  bool RunLoopShowing() const;
  // The clip player is playing that very clip.
  bool ShowsClip(const HeroClip& clip) const;
  bool CheckAniAllowReturnRun() const;
  bool CheckAniAllowJump() const;
  bool CheckAniAllowDown() const;
  bool CheckAniAllowSkis() const;
  void ReturnRunBasic();
  void SetReturnRunBasic(bool autoReturn);
  void SetAniFalling();

  // The clip player's own report: a clip is still playing.
  bool IsClipPlaying() const;
  engine::Rigidbody* Body() const;

  const engine::MethodTable* methods() const override;
  void collisionBegin(const engine::Collision& collision) override;
  void collisionEnd(const engine::Collision& collision) override;
  void triggerBegin(engine::Component& otherCollider) override;

 protected:
  void started() override;
  void frame() override;

 private:
  bool CheckLostTrack();
  bool RefuseEdgeMove() const;
  void ShowGuideHint(const LanguageText& text, float arrowAngle, bool showArrow);
  void PlaySideClip(bool left);
  void PlayJumpClip();
  void PlayDownClip();
  void PlayRunClip();
  void PlayLookBackClip();
  bool ApplyJumpKind();
  bool HoldFlight();
  bool EnterBonusRoad();
  void EndFlightItem();
  void HalveCollider(bool halve);
  void LeaveGround(std::uint64_t objectId);
  void ReactToContact(TypeCollider kind, engine::GameObject& other, const BarrierInformation* info);
  void LandOnContact(engine::GameObject& other);
  void SideContact(TypeCollider kind, const BarrierInformation* info);
  void PickUpItem(engine::GameObject& item);
  void PlayDeathClip(TypeFalling typeDie);
  void ApplyItem(TypeItems codeItem, float pointXItems, bool useBuy);
  void MissionToken();
  void ChallengeToken();
  void BoxBonusReward();
  void HideSkisForFlight();
  void EndSkisAtOnce();
  void StartRunStyle(const HeroClip& clip, TypeAniRun style);
  bool FlyingPowerUp() const { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
};
