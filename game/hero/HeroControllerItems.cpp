// Power-ups on the hero: what each pick-up or bought item does to the run,
// how each one comes off again, and the running style that goes with them.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/hero/BonusReward.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/hero/PowerUpTally.h"
#include "game/hero/RunUpHooks.h"
#include "game/hero/SceneUtil.h"
#include "game/progression/ModulesSave.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemRewards.h"
#include "game/track/ModulesTrack.h"

namespace {
constexpr float kNoLimit = -1;
// Both how long the added points are shown and the delay before UpdateXPoint, so the multiplier
// text changes as they go.
constexpr float kAddPointLife = 0.3f;
// The trampoline flies at three quarters of the extra speed that the jetpack and the hoverbike
// get.
constexpr float kJumperSpeed = 0.75f;

// An index past the end of the list gives an empty sprite instead of a read out of bounds.
SpriteRef icon(std::size_t index) {
  return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : nullptr;
}

void showXPoint() {
  if (Modules::textXPointPlay) Modules::textXPointPlay->text = "x" + std::to_string(Modules::xPointPlayer);
}

void showAddPoint(int value) {
  ModulesTrack::ShowPanelEffectAddPoint(value, glm::vec3(0), Modules::containEffectAddPoint.get(), kAddPointLife);
}

// Playing wakes the object first; stopping leaves it active and halts just the particle systems.
void playSpeedLines(bool play) {
  engine::GameObject* lines = Modules::parSpeedFly.get();
  if (!lines) return;
  if (play) lines->setActive(true);
  for (auto* particles : lines->getComponentsInChildren<engine::ParticleSystem>()) {
    if (play)
      particles->play(true);
    else
      particles->stop(false);
  }
}

// A stock that grows by `amount` up to `cap` and is saved at once: quitting
// or a crash later in the run must not lose it.
void addStock(int& stock, int amount, int cap, void (*save)()) {
  // At the cap a further item adds nothing, 5 of 5 stays 5, and a stock already above the cap is
  // brought down to it.
  stock = std::min(stock + amount, cap);
  save();
}
}  // namespace

// Every item is tallied after it has been applied, even one that had no effect, such as a
// challenge token out of order.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  ApplyItem(codeItem, pointXItems, useBuy);
  PowerUpTally::Count(codeItem);
}

// For timed items the use flag is tested before it is set: a second pick-up shows its panel again
// but does not hang a second model on the hero. useBuy matters to the score booster alone.
void HeroController::ApplyItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  engine::Transform* me = &transform();
  switch (codeItem) {
    case TypeItems::coin: ItemRewards::AddCoin(); break;
    case TypeItems::key:
      ItemRewards::AddKey();
      ModulesSave::SaveKey();
      break;
    case TypeItems::sneaker:
      // The flag stands for both shoes, so one test keeps a second pair from being added.
      if (!Modules::usePower) {
        SceneUtil::SetModelUseItem(me, codeBody, Modules::itemShoeLeft.get(), "ShoeLeft", true);
        SceneUtil::SetModelUseItem(me, codeBody, Modules::itemShoeRight.get(), "ShoeRight", true);
      }
      Modules::usePower = true;
      PanelShowUseItem::SetPanelShowItem(TypeItems::sneaker, icon(1));
      break;
    case TypeItems::magnet:
      if (!Modules::useMagnet) SceneUtil::SetModelUseItem(me, codeBody, Modules::itemMagnet.get(), "Magnet", true);
      Modules::useMagnet = true;
      PanelShowUseItem::SetPanelShowItem(TypeItems::magnet, icon(2));
      SetAniAddMagnet();
      break;
    case TypeItems::jetpack:
      if (!Modules::useRocket) SceneUtil::SetModelUseItem(me, codeBody, Modules::itemRocket.get(), "Rocket", true);
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useRocket = true;
      PanelShowUseItem::SetPanelShowItem(TypeItems::jetpack, icon(3));
      // Comes before SetAniAddRocket, which therefore must not call anything that takes the flight
      // effect off again.
      CreateEffectItemFly(1);
      SetAniAddRocket();
      JumpHero();
      break;
    case TypeItems::trampoline:
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useJumper = true;
      CreateEffectItemFly(kJumperSpeed);
      SetAniAddJumper();
      JumpHero();
      break;
    case TypeItems::xpoint:
      if (!Modules::useXPoint) {
        // The added amount is remembered because the multiplier can change before it ends. From 3
        // it goes to 6 with 3 stored; a bought booster makes it 7, and RemoveXPointItem leaves 4,
        // where halving would not.
        Modules::numberXpoint = Modules::xPointPlayer;
        Modules::xPointPlayer += Modules::numberXpoint;
        showAddPoint(Modules::numberXpoint);
        callLater("UpdateXPoint", kAddPointLife);
      }
      Modules::useXPoint = true;
      PanelShowUseItem::SetPanelShowItem(TypeItems::xpoint, icon(4));
      break;
    case TypeItems::hoverboard: addStock(Modules::totalSkis, 1, Modules::maxHoverboard, &ModulesSave::SaveSkis); break;
    case TypeItems::scoreBooster:
      // A bought booster raises the multiplier right away and for good as far as this code goes;
      // one picked up on the track goes into the saved stock.
      if (useBuy) {
        Modules::xPointPlayer += 1;
        showAddPoint(1);
        callLater("UpdateXPoint", kAddPointLife);
      } else {
        addStock(Modules::totalScoreBooster, 1, Modules::maxScorebooster, &ModulesSave::SaveScoreBooster);
      }
      break;
    case TypeItems::headStart:
      addStock(Modules::totalHeadStart, 1, Modules::maxHeadstart, &ModulesSave::SaveHeadStart);
      break;
    case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; break;
    case TypeItems::hoverbike:
      if (!Modules::useCable) SceneUtil::SetModelUseItem(me, codeBody, Modules::itemCable.get(), "Cable", true);
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useCable = true;
      PanelShowUseItem::SetPanelShowItem(TypeItems::hoverbike, icon(5));
      CreateEffectItemFly(1);
      SetAniAddCable();
      JumpHero();
      break;
    case TypeItems::balloon:
      SetLaneFollowItem(pointXItems);
      // The speed and wide collider of a flight under way have to go here, because
      // SetAniAddBalloon clears the flight flags without undoing them.
      RemoveEffectItemFly();
      ResetStatus();
      Modules::distanceEnemy = 2;
      // From now on triggerBegin ignores items, and LandOnContact takes its balloon branch on
      // touching down.
      Modules::statusGame = StatusGame::flyScene;
      SetAniAddBalloon();
      if (CameraController* cam = CameraController::Main()) cam->UpdateDeltaPoint({0, 3, 0});
      if (HighItemsController* items = HighItemsController::Find()) items->ResetAllItems();
      break;
    case TypeItems::missions: MissionToken(); break;
    case TypeItems::challenge: ChallengeToken(); break;
    case TypeItems::roadBonus:
      SetLaneFollowItem(pointXItems);
      Modules::distanceEnemy = 2;
      Modules::useBonus = true;
      Modules::SetAllowHoverbike(false);
      // Blocks contacts and pick-ups while the hero is taken up, until the status is set back to
      // play.
      Modules::statusGame = StatusGame::bonusEffect;
      Modules::runAffterDownBonus = false;
      SetAniAddBonus();
      JumpHero();
      break;
    case TypeItems::boxBonus:
      // The box pays out on the bonus road alone, since its reward also starts the way down.
      if (Modules::useBonus) BoxBonusReward();
      break;
    // These have no effect here: PickUpItem handles the tunnel marks and the gate's camera itself,
    // and a gate without a follow point comes through just to be tallied.
    case TypeItems::nextGate:
    case TypeItems::startTunner:
    case TypeItems::endTunner: break;
  }
}

// A reward box of the bonus road: one of four prizes, then the way down.
void HeroController::BoxBonusReward() {
  Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
  // The prize number is also the index into kAmount, whose entries end at 4, so the bound 5 has to
  // be exclusive. Entry 0 is a filler: prize 3, for example, grants 10.
  const int kind = engine::Random::range(1, 5);
  static constexpr int kAmount[] = {0, 15, 15, 10, 7};
  BonusReward::Grant(kind, kAmount[kind]);
  // 2 takes the default branch there, the idle clip, as the hero neither fell nor crashed.
  SetDownBonusRoad(2);
}

void HeroController::MissionToken() {
  Modules::runItemMissions += 1;
  // Equality makes the bonus fire once. Tokens past the total still raise the count, but
  // dataMissionsUse is empty by then and the method returns below.
  if (Modules::runItemMissions == Modules::totalItemMissions) {
    Modules::newMissions = false;
    // The finished set is copied and saved as the old one before the current one is cleared; the
    // other way round would store an empty set.
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    ModulesSave::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    ModulesSave::SaveDataMissions();
    if (Modules::panelMissions) Modules::panelMissions->setActive(false);
    RunUpHooks::bonusMissionsChallenge(Modules::indexBonusMissions, Modules::totalBonusMissions);
    return;
  }
  if (Modules::dataMissionsUse.empty()) return;
  RunUpHooks::updateValueMissions();
  if (Modules::panelMissions) Modules::panelMissions->setActive(true);
}

// Tokens count only in their order along the word.
void HeroController::ChallengeToken() {
  // The count collected so far is the index expected next: with two letters held, only index 2 is
  // accepted, so a repeated or skipped letter changes nothing.
  if (indexChallenge != static_cast<int>(Modules::listTextColect.size())) return;
  Modules::listTextColect.push_back(valueChallenge);
  if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    ModulesSave::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    ModulesSave::SaveDataChallenge();
    if (Modules::panelChallenge) Modules::panelChallenge->setActive(false);
    RunUpHooks::bonusMissionsChallenge(Modules::indexBonusChallenge, Modules::totalBonusChallenge);
    return;
  }
  if (Modules::dataChallengeUse.empty()) return;
  RunUpHooks::updateValueChallenge();
  if (Modules::panelChallenge) Modules::panelChallenge->setActive(true);
  callLater("AudoHideChallenge", 2);
}

void HeroController::AudoHideChallenge() {
  if (Modules::panelChallenge) Modules::panelChallenge->setActive(false);
}

// A method of its own because callLater finds its target by name and cannot reach the file's local
// function.
void HeroController::UpdateXPoint() { showXPoint(); }

// --- Taking power-ups off -------------------------------------------------

void HeroController::RemovePowerItem() {
  Modules::usePower = false;
  Modules::RemoveModelUseItem(&transform(), "ShoeLeft");
  Modules::RemoveModelUseItem(&transform(), "ShoeRight");
}

// setAni is false when the caller starts a clip of its own, as SetAniAddBonus does; true switches
// to the same running style without the magnet.
void HeroController::RemoveMagnetItem(bool setAni) {
  Modules::useMagnet = false;
  Modules::RemoveModelUseItem(&transform(), "Magnet");
  if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
  // Without this test a second removal would take the bonus off twice.
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    showXPoint();
  }
  Modules::useXPoint = false;
}

void HeroController::RemoveRocketItem(bool setAni) {
  Modules::useRocket = false;
  Modules::RemoveModelUseItem(&transform(), "Rocket");
  // The fall clip is chosen by typeAniRun, which must still name the flight at this point. The
  // flag is already off, and the call then sets the ground style for the landing.
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveJumperItem(bool setAni) {
  Modules::useJumper = false;
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
  Modules::useCable = false;
  Modules::RemoveModelUseItem(&transform(), "Cable");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveProgress(TypeItems codeItem) { PanelShowUseItem::FinishAll(codeItem); }

// --- Running styles -------------------------------------------------------

void HeroController::StartRunStyle(const HeroClip& clip, TypeAniRun style) {
  typeAniRun = style;
  CallAniNew(clip, style, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Each running style without the magnet changes to its twin. Styles that have it already are not
// restarted, and on a trampoline the change waits for SetAniAfterFall, which reads useMagnet.
void HeroController::SetAniAddMagnet() {
  switch (typeAniRun) {
    case TypeAniRun::runNormal: StartRunStyle(aniRunMagnet, TypeAniRun::runMagnet); break;
    case TypeAniRun::runSkis: StartRunStyle(aniRunSkisMagnet, TypeAniRun::runSkisMagnet); break;
    case TypeAniRun::runRocket: StartRunStyle(aniRunRocketMagnet, TypeAniRun::runRocketMagnet); break;
    case TypeAniRun::runCable: StartRunStyle(aniRunCableMagnet, TypeAniRun::runCableMagnet); break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
  switch (typeAniRun) {
    case TypeAniRun::runMagnet: StartRunStyle(aniRunNormal, TypeAniRun::runNormal); break;
    case TypeAniRun::runSkisMagnet: StartRunStyle(aniRunSkis, TypeAniRun::runSkis); break;
    case TypeAniRun::runRocketMagnet: StartRunStyle(aniRunRocket, TypeAniRun::runRocket); break;
    case TypeAniRun::runCableMagnet: StartRunStyle(aniRunCable, TypeAniRun::runCable); break;
    default: break;
  }
  ResetDown(false, false);
}

// The board stays with the hero through a flight, out of sight.
void HeroController::HideSkisForFlight() {
  // skisHide is replaced only when a board was found to hide, so a second flight begun during the
  // first does not lose the board hidden earlier.
  if (engine::GameObject* board = Modules::HideModelUseItem(&transform(), "Skis")) skisHide = board;
}

void HeroController::SetAniAddRocket() {
  RemoveProgress(TypeItems::hoverbike);
  HideSkisForFlight();
  if (Modules::useCable) {
    // Cleared by hand because RemoveCableItem would also call RemoveEffectItemFly and undo the
    // speed and wide collider just set for this flight.
    Modules::useCable = false;
    Modules::RemoveModelUseItem(&transform(), "Cable");
  }
  Modules::useJumper = false;
  const bool magnet = Modules::useMagnet;
  StartRunStyle(magnet ? aniRunRocketMagnet : aniRunRocket,
                magnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket);
}

void HeroController::SetAniAddCable() {
  RemoveProgress(TypeItems::jetpack);
  HideSkisForFlight();
  if (Modules::useRocket) {
    // As with the jetpack, RemoveRocketItem is avoided here: it would end the flight effect that
    // ApplyItem has just started.
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(&transform(), "Rocket");
  }
  Modules::useJumper = false;
  const bool magnet = Modules::useMagnet;
  StartRunStyle(magnet ? aniRunCableMagnet : aniRunCable, magnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable);
}

void HeroController::SetAniAddJumper() {
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  HideSkisForFlight();
  // Ending the flight under way takes its flight effect off; the
  // trampoline's own, started just before, goes on.
  const bool endsFlight = Modules::useCable || Modules::useRocket;
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  if (endsFlight) CreateEffectItemFly(kJumperSpeed);
  typeAniRun = TypeAniRun::runJumper;
  CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1, 0, kNoLimit);
  ResetDown(false, false);
}

void HeroController::SetAniAddBalloon() {
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  HideSkisForFlight();
  Modules::useCable = Modules::useRocket = Modules::useJumper = false;
  Modules::RemoveModelUseItem(&transform(), "Cable");
  Modules::RemoveModelUseItem(&transform(), "Rocket");
  // Sets typeAniRun to the style for after the landing, from the board and magnet flags; the clip
  // played now is the climb.
  SetAniAfterFall();
  CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, kNoLimit);
}

// The bonus road is run without power-ups. Their panels are ended first, then each one in use
// comes off with its own clip suppressed, as the bonus run clip follows.
void HeroController::SetAniAddBonus() {
  for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                         TypeItems::jetpack, TypeItems::hoverbike})
    PanelShowUseItem::FinishAll(kind, false);
  if (Modules::useSkis) RemoveSkisItem(false);
  if (Modules::usePower) RemovePowerItem();
  if (Modules::useMagnet) RemoveMagnetItem(false);
  if (Modules::useXPoint) RemoveXPointItem();
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  typeAniRun = TypeAniRun::runNormal;
  CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1, 0, kNoLimit);
}

void HeroController::SetAniRemoveJumperRocketCable() {
  switch (typeAniRun) {
    case TypeAniRun::runRocket:
    case TypeAniRun::runRocketMagnet: CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1, 0, kNoLimit); break;
    case TypeAniRun::runJumper: CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1, 0, kNoLimit); break;
    case TypeAniRun::runCable:
    case TypeAniRun::runCableMagnet: CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1, 0, kNoLimit); break;
    default: break;
  }
  // Has to come last, since it overwrites the flight style the switch above depends on.
  SetAniAfterFall();
}

// Works from the flags alone and starts no clip, so callers must have updated useSkis and
// useMagnet beforehand.
void HeroController::SetAniAfterFall() {
  if (Modules::useSkis)
    typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
  else
    typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

// --- Flights ----------------------------------------------------------------

void HeroController::SetLaneFollowItem(float pointItems) {
  // Items lie at lane centres (x = -5, 0, 5): anything within a unit and a
  // half of the middle is the middle lane. Halves go to the even neighbour.
  const float nearest = std::nearbyint(pointItems);
  // In the default rounding mode 1.4 rounds to 1 and stays in the middle, 1.5 rounds to 2 and
  // gives the right lane, and -5 gives the left.
  const int lane = nearest < -1 ? -1 : nearest > 1 ? 1 : 0;
  // Old and new lane and the last point are set together, so no half-done lane change is left to
  // pull the hero away, and collisionBegin reads its old lane x from the same spot.
  numberLaneOld = numberLaneNew = lane;
  const glm::vec3 p{lane * moveLeftRight, transform().position().y, 0};
  transform().setPosition(p);
  oldPointBefore = p;
}

// The extra speed is set rather than multiplied in, so starting a flight during another does not
// add the two up.
void HeroController::CreateEffectItemFly(float speedMore) {
  Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
  playSpeedLines(true);
  if (!myCollider) return;
  engine::Transform& box = myCollider->transform();
  const glm::vec3 s = box.localScale();
  // Twice the original width, not the current one, so repeated calls do not keep widening the box:
  // from 1 it stays at 2 instead of growing to 4.
  box.setLocalScale({originScaleX * 2, s.y, s.z});
}

// Back to a speed factor of 1 and the original width. Harmless to repeat, but called during
// another flight it would end that one's effect too, which is why SetAniAddJumper starts its own
// again.
void HeroController::RemoveEffectItemFly() {
  Modules::speedAddMoreUse = 1;
  playSpeedLines(false);
  if (!myCollider) return;
  engine::Transform& box = myCollider->transform();
  const glm::vec3 s = box.localScale();
  box.setLocalScale({originScaleX, s.y, s.z});
}
