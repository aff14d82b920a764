/*
 * Turns what the hero touches into what happens to the run. Solid contacts go from collisionBegin
 * through ContactClassifier to ReactToContact, which picks a landing, a side bounce, a wall ride,
 * a slow-down or a crash; triggers go through PickUpItem to Collect. Modules::statusGame gates
 * nearly every step, so a handler that changes it decides what later touches may do. A crash sets
 * it to `over` and queues ShowBoxSaveMe, which either makes an offer or ends the run. Delayed
 * steps are queued by method name, and cancelAllCalls drops whatever is still waiting.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/hero/CameraController.h"
#include "game/hero/ClearAround.h"
#include "game/hero/ContactClassifier.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/hero/PlaySparksSkis.h"
#include "game/hero/RunUpHooks.h"
#include "game/track/BarrierInformation.h"
#include "game/track/EnemyController.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/ItemRewards.h"
#include "game/track/MoveToMagnet.h"

namespace {
constexpr float kNoLimit = -1;

// Delay before ShowBoxSaveMe runs: 1 after a front or back crash, 2 for backScene and 3 for
// anything else, policeCatch included.
float saveMePause(TypeFalling typeDie) {
  switch (typeDie) {
    case TypeFalling::front:
    case TypeFalling::back: return 1;
    case TypeFalling::backScene: return 2;
    default: return 3;
  }
}
}  // namespace

// Outside play and flyScene a touch leaves nothing but the other object's id in checkEnterExitCol.
// Otherwise the touch is classified and, unless a flying power-up is on, acted upon.
void HeroController::collisionBegin(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (onlyShowMenu > 0 || !other) return;
  const std::uint64_t id = other->instanceId();
  const StatusGame status = Modules::statusGame;
  if (status != StatusGame::play && status != StatusGame::flyScene) {
    checkEnterExitCol = id;
    return;
  }
  // Any touch ends the jump as far as a new one is concerned.
  doneJumpHero = true;
  // A clip that ends by itself may now end into running whatever it was;
  // a running loop keeps its kind, or a change of style (the board or the
  // magnet coming off) would no longer know what is showing.
  if (status != StatusGame::flyScene && handleJumpSkisWall == 0 && !RunLoopShowing()) mesAniRunNow = TypeAniRun::none;

  ContactFacts facts;
  facts.info = other->getComponent<BarrierInformation>();
  if (!collision.contacts.empty()) {
    // Only the last contact point is judged. It is moved into the space of the hero's collider, or
    // of the hero itself when there is no collider, so the classifier sees where on the box the
    // hit lies.
    const glm::vec3 point = collision.contacts.back().point;
    const engine::Transform& box = myCollider ? myCollider->transform() : transform();
    facts.hasPoint = true;
    facts.localPoint = box.inverseTransformPoint(point);
    facts.pointY = point.y;
  }
  facts.rolling = isDown;
  facts.objectPosition = other->transform().position();
  facts.objectScaleY = other->transform().localScale().y;
  facts.heroZ = transform().position().z;
  facts.oldLaneX = oldPointBefore.x;
  const ContactVerdict verdict = ContactClassifier::Classify(facts);
  // Stored before the flying test below, so typeCollider and checkEnterExitCol stay up to date
  // even while the reaction is skipped.
  typeCollider = verdict.kind;
  if (verdict.landedOn) checkEnterExitCol = id;

  // Flying heroes ignore what they touch.
  if (FlyingPowerUp()) return;
  ReactToContact(verdict.kind, *other, facts.info);
}

void HeroController::ReactToContact(TypeCollider kind, engine::GameObject& other, const BarrierInformation* info) {
  switch (kind) {
    case TypeCollider::bottom:
      // A touch from below matters only during a fall; running from one floor piece to the next
      // must not count as a new landing.
      if (checkFalling) LandOnContact(other);
      break;
    case TypeCollider::left:
    case TypeCollider::right: SideContact(kind, info); break;
    case TypeCollider::front:
      // The board takes the hit whether or not the object carries BarrierInformation. Without a
      // board, an object that has none does not end the run, since there is no typeFalling to die
      // by.
      if (Modules::useSkis) {
        RebornSkis();
      } else if (info) {
        Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
        ColliderWithBarrier(info->typeFalling);
      }
      break;
    case TypeCollider::slower: ColliderObjectSlowSpeed(); break;
    default: break;
  }
}

// Two landings share this entry: the ordinary one, which goes back to running unless the hero is
// rolling, and the end of a balloon flight, told apart by statusGame still being flyScene.
void HeroController::LandOnContact(engine::GameObject& other) {
  if (Modules::statusGame != StatusGame::flyScene) {
    HandleOnTerrain();
    if (!isDown) SetReturnRunBasic(false);
    AutoControlLast();
    return;
  }
  // The balloon comes down.
  if (mesAniRunNow != TypeAniRun::balloonDriver) return;
  HandleOnTerrain();
  CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, kNoLimit);
  // The balloon passes from the hero to the object landed on, so it stays behind as the hero runs
  // on, until DestroyBalloon removes it.
  if (myHotAirBalloon) myHotAirBalloon->transform().setParent(&other.transform(), true);
  callLater("DestroyBalloon", 3);
  if (CameraController* cam = CameraController::Main()) ChangeHeightFog::ResetOn(cam->gameObject());
}

// The order of the tests matters: a hit during a bounce is a crash, then contacts during a wall
// ride are ignored, then a wall that supports the board starts a ride, and what is left is a
// stumble with a bounce back.
void HeroController::SideContact(TypeCollider kind, const BarrierInformation* info) {
  if (!doneBackHero) {
    // A second side hit while bouncing back.
    if (Modules::useSkis)
      RebornSkis();
    else
      ColliderWithBarrier(TypeFalling::backScene);
    return;
  }
  if (handleJumpSkisWall != 0) return;
  const bool left = kind == TypeCollider::left;
  if (info && info->supportSkis && Modules::useSkis) {
    JumpHero();
    // 1 is a ride on the left wall, 2 on the right, 0 none. Any value but 0 makes later side
    // contacts return early and keeps collisionBegin from clearing mesAniRunNow.
    handleJumpSkisWall = left ? 1 : 2;
    if (Modules::useMagnet)
      CallAniNew(left ? aniLeftSkisWallMagnet : aniRightSkisWallMagnet,
                 left ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallRightSkisMagnet, false, 1, 0, kNoLimit);
    else
      CallAniNew(left ? aniLeftSkisWall : aniRightSkisWall, left ? TypeAniRun::wallLeftSkis : TypeAniRun::wallRightSkis,
                 false, 1, 0, kNoLimit);
    if (skisNow)
      if (auto* sparks = skisNow->getComponent<PlaySparksSkis>()) sparks->PlayParticle(left);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
    return;
  }
  ColliderObjectSlowSpeed();
  GetCollWhenBack();
  HandleBackHero(1);
}

// Each stumble lets the chaser one step closer. From distanceEnemy 2, the first gives 1 and a
// slow-down, and a second before the distance is restored gives 0 and a catch, or costs the board
// and puts the distance back to 2.
void HeroController::ColliderObjectSlowSpeed() {
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  Modules::distanceEnemy -= 1;
  if (Modules::distanceEnemy <= 0) {
    // Caught by the chaser, unless the hoverboard is given up instead.
    if (Modules::useSkis) {
      EndSkisAtOnce();
      Modules::distanceEnemy = 2;
      statusHero = StatusHero::run;
    } else {
      Modules::distanceEnemy = 0;
      ColliderWithBarrier(TypeFalling::policeCatch);
    }
  } else if (!FlyingPowerUp()) {
    // This is the field CreateEffectItemFly writes the flight speed to, hence the FlyingPowerUp
    // test: a stumble must not overwrite a flight's speed.
    Modules::speedAddMoreUse = Modules::speedSlowCollider;
    callLater("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    // A stumble through a puddle brings no move that would end the slow-down.
    cancelCall("RemoveSpeedSlow");
    // With the earlier call cancelled first, a second stumble restarts the full slow time instead
    // of being cut short by the first one's timer.
    callLater("RemoveSpeedSlow", timeSlowSpeed);
  }
  Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

// The single way to crash. On the bonus road it sends the hero down instead of ending the run.
void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
  // Ended already: a second crash (a bounce into a barrier after the first) must not die twice.
  if (Modules::statusGame == StatusGame::stop || Modules::statusGame == StatusGame::over) return;
  if (Modules::useBonus) {
    SetDownBonusRoad(1);
    return;
  }
  mesStartJump = false;
  doneJumpHero = true;
  // Called directly because a camera return queued by a gate pick-up is about to be cancelled
  // below. It also has to come before timeFollow is set, as it resets the follow time.
  SetBackObjectFollow();
  HandleBackHero(1);
  // Must come before ShowBoxSaveMe is queued at the end, or that call would be dropped with the
  // rest and the game would stay in `over`.
  cancelAllCalls();
  PlayDeathClip(typeDie);
  CameraController* cam = CameraController::Main();
  if (typeDie == TypeFalling::backScene && cam) cam->timeFollow = 0.01f;
  // Compares enum order: policeCatch and every value from there up bring the chaser right up to
  // the hero. A new TypeFalling value placed after it joins this group.
  if (static_cast<int>(typeDie) >= static_cast<int>(TypeFalling::policeCatch)) {
    Modules::distanceEnemy = 0;
    if (EnemyController* chaser = EnemyController::Current()) chaser->SetNearFarPoint(false);
  }
  if (Modules::panelChallenge) Modules::panelChallenge->setActive(false);
  Modules::statusGame = StatusGame::over;
  callLater("ShowBoxSaveMe", saveMePause(typeDie));
}

// Runs after the crash delay, so it checks the status again: a run that was stopped or is no
// longer `over` gets no box. An online run leaves its room instead.
void HeroController::ShowBoxSaveMe() {
  if (Modules::statusGame == StatusGame::stop) return;
  RunUpHooks::buttonStopRecord();
  if (Modules::startViewOnline) {
    RunUpHooks::cancelRoom();
    return;
  }
  if (Modules::statusGame != StatusGame::over) return;
  RunUpHooks::adWin();
  // Without a save-me offer to make, the run ends here rather than hang in `over`.
  engine::GameObject* box = Modules::mesSaveMeBox.get();
  if (!box) {
    Modules::HandleGameOver();
    return;
  }
  box->setActive(true);
  if (auto* animator = box->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
  bool offered = false;
  // Every component is asked, even after one has made an offer. The list is read afresh by index
  // on each pass, so a component added during a call does not upset the loop.
  for (std::size_t i = 0; i < box->components().size(); ++i)
    offered |= box->components()[i]->callMethod("StartShowMessage");
  if (offered) return;
  box->setActive(false);
  Modules::HandleGameOver();
}

// Stops the run without a save-me offer. cancelAllCalls comes last so that nothing queued earlier,
// by this method's own steps included, fires afterwards.
void HeroController::SetStopGame() {
  SetRigibodyNormal();
  CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
  statusHero = StatusHero::fallB;
  Modules::statusGame = StatusGame::stop;
  RunUpHooks::buttonStopRecord();
  cancelAllCalls();
}

// Gives the camera back to the main character and destroys the gate object it was watching.
// Reached by name 2 after a gate pick-up, or directly from a crash.
void HeroController::SetBackObjectFollow() {
  if (CameraController* cam = CameraController::Main()) {
    cam->ResetTimeFollow();
    cam->objectFollow = Modules::mainCharacter;
  }
  if (itemCamera) engine::Destroy(itemCamera.get());
}

void HeroController::ShowPanelCrack() {
  engine::GameObject* crack = Modules::panelCrackGlass.get();
  if (crack && !crack->activeSelf())
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

// Spends the board in place of a crash: a burst, a cleared stretch around the hero, and the chaser
// back at distance 2.
void HeroController::RebornSkis() {
  if (engine::GameObject* burst = Modules::parSkisCollider.get()) {
    burst->transform().setPosition(transform().position());
    burst->setActive(true);
    for (auto* particles : burst->getComponentsInChildren<engine::ParticleSystem>()) particles->play(false);
  }
  Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
  // The cleared radius grows with the game speed, as a faster hero reaches the next barrier
  // sooner: range 10 at speed 1.5 clears 15.
  const float radius = Modules::rangeReborn * Modules::speedGame;
  ClearAround::Around(transform().position(), radius);
  EndSkisAtOnce();
  Modules::distanceEnemy = 2;
  statusHero = StatusHero::run;
}

// The board is spent at once, so a second hit in the same moment kills; its
// panel goes with it.
void HeroController::EndSkisAtOnce() {
  PanelShowUseItem::FinishAll(TypeItems::hoverboard, false);
  RemoveSkisItem(true);
}

// Pick-ups count only in play, so those touched during a balloon flight or the bonus road's effect
// are left alone.
void HeroController::triggerBegin(engine::Component& otherCollider) {
  if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
  PickUpItem(otherCollider.gameObject());
}

void HeroController::PickUpItem(engine::GameObject& obj) {
  auto* item = obj.getComponent<ItemInformation>();
  if (!item) return;
  // Type and position are copied before ResetItem and setActive touch the object, because Collect
  // needs both afterwards.
  const TypeItems type = item->typeItem;
  const glm::vec3 at = obj.transform().position();
  switch (type) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus: transform().setPosition({at.x, at.y, 0}); break;
    case TypeItems::balloon: {
      transform().setPosition({at.x, at.y, 0});
      if (myHotAirBalloon) engine::Destroy(myHotAirBalloon.get());
      engine::GameObject* copy = engine::Instantiate(obj, at, obj.transform().eulerAngles(), &transform());
      // The copy hangs on the hero with its box switched off, so it cannot be touched and picked
      // up again. The original is reset and hidden on the track.
      if (auto* box = copy->getComponent<engine::BoxCollider>()) box->setEnabled(false);
      myHotAirBalloon = copy;
      item->ResetItem();
      obj.setActive(false);
      Collect(type, at.x);
      return;
    }
    case TypeItems::challenge:
      // ChallengeToken reads these two fields, so they have to be set before Collect runs at the
      // end.
      valueChallenge = item->valueText;
      indexChallenge = item->indexText;
      break;
    case TypeItems::nextGate:
      if (item->pointFllow) {
        // Detached from its parent, the gate no longer depends on the track piece it stood on
        // while the camera follows its point. From here itemCamera holds it, and
        // SetBackObjectFollow destroys it.
        obj.transform().setParent(nullptr, true);
        itemCamera = &obj;
        if (CameraController* cam = CameraController::Main()) {
          cam->objectFollow = item->pointFllow;
          cam->timeFollow = 0.5f;
        }
        callLater("SetBackObjectFollow", 2);
      } else {
        Collect(type, at.x);
      }
      return;
    case TypeItems::startTunner: Modules::SetAllowHoverbike(false); return;
    case TypeItems::endTunner: Modules::SetAllowHoverbike(true); return;
    default: break;
  }
  HighItemsController* effects = HighItemsController::Find();
  if (type == TypeItems::coin) {
    // The magnet counts the coins it pulls; an inactive first child means taken already.
    if (obj.getComponent<MoveToMagnet>()) return;
    if (obj.transform().childCount() > 0 && !obj.transform().child(0)->gameObject().activeSelf()) return;
    if (effects) effects->PlayEffectEatCoins(at);
  } else if (effects) {
    effects->PlayEffectEatItems(at);
  }
  item->ResetItem();
  // The trampoline and the bonus road's entrance stay visible after use; other items that get this
  // far disappear.
  if (type != TypeItems::trampoline && type != TypeItems::roadBonus) obj.setActive(false);
  Collect(type, at.x);
}

void HeroController::Collect(TypeItems type, float pointX) { RunFunctionItem(type, pointX, false); }
