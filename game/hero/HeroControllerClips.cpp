/*
 * Starts the hero's clips and decides what may follow from the kind recorded in mesAniRunNow.
 * CallAniNew records that kind, and the range checks read it to allow or refuse a jump or a return
 * to running. ReturnRunBasic, called from the frame update, waits for a clip to end and then moves
 * on according to the game's status. The Play methods take clip and kind from HeroClipChoice for
 * the style in typeAniRun, which therefore has to be set before they are called.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/hero/HeroClipChoice.h"
#include "game/hero/HeroController.h"

namespace {
// Passed as maxSpeed to skip the cap.
constexpr float kNoLimit = -1;

// Both ends are included. The result rests on the order of the enumerators, so a kind inserted or
// moved in TypeAniRun changes what the checks below accept.
bool kindBetween(TypeAniRun kind, TypeAniRun first, TypeAniRun last) {
  return static_cast<int>(kind) >= static_cast<int>(first) && static_cast<int>(kind) <= static_cast<int>(last);
}
}  // namespace

void HeroController::CallAniNew(const HeroClip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  engine::ClipPlayer* player = aniHero.get();
  // A missing clip leaves both the playing clip and mesAniRunNow untouched, so the record never
  // names a clip that was not started.
  if (!player || !aniClip) return;
  const std::string& name = aniClip->name();
  if (!player->hasClip(name)) player->addClip(aniClip);
  mesAniRunNow = typeAni;
  // With numSpeedAni 3, speedMore 1 and speedAdd 2 the speed is 5; a maxSpeed of 4 cuts it to 4.
  float speed = numSpeedAni * speedMore + speedAdd;
  if (maxSpeed != kNoLimit && speed > maxSpeed) speed = maxSpeed;
  player->setSpeed(name, speed);
  // Lets a repeated action start its clip from the beginning.
  player->rewind(name);
  player->setWrapMode(name, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
  player->play(name);
}

float HeroController::CallAniMenu(const HeroClip& aniClip, float speedAni, bool loopAni) {
  engine::ClipPlayer* player = aniHero.get();
  // Refusing zero speed also protects the division below. The 0 returned tells the caller that
  // nothing was started.
  if (!player || !aniClip || speedAni <= 0) return 0;
  const std::string& name = aniClip->name();
  if (!player->hasClip(name)) player->addClip(aniClip);
  player->setSpeed(name, speedAni);
  player->setWrapMode(name, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
  player->rewind(name);
  player->play(name);
  // Real playing time: a length of 2 at speed 0.5 gives 4. Unlike CallAniNew, this method leaves
  // mesAniRunNow alone.
  return player->length(name) / speedAni;
}

bool HeroController::CheckAniRunBasic() const {
  return kindBetween(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

// Same start as CheckAniRunBasic but a different last kind, so the two are not interchangeable.
bool HeroController::RunLoopShowing() const {
  return kindBetween(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runCableMagnet);
}

bool HeroController::ShowsClip(const HeroClip& clip) const {
  return clip && aniHero && aniHero->isPlaying(clip->name());
}

bool HeroController::CheckAniAllowReturnRun() const {
  return !kindBetween(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
  return !kindBetween(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !FlyingPowerUp();
}

bool HeroController::CheckAniAllowDown() const { return !FlyingPowerUp(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !FlyingPowerUp(); }

void HeroController::ReturnRunBasic() {
  switch (Modules::statusGame) {
    case StatusGame::flyScene:
      // Both balloon clips play once, so their end is the signal: after the rise the driver clip
      // loops and the flight begins, after the descent he runs and the status returns to play.
      if ((mesAniRunNow == TypeAniRun::balloonUp || mesAniRunNow == TypeAniRun::balloonDown) && !IsClipPlaying()) {
        if (mesAniRunNow == TypeAniRun::balloonDown) {
          SetReturnRunBasic(true);
          Modules::statusGame = StatusGame::play;
        } else {
          CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
          FlyBalloon();
        }
      }
      break;
    case StatusGame::over:
      // Only fallB, set for a backScene death, leads to the panel when its clip is over.
      if (statusHero == StatusHero::fallB && !IsClipPlaying()) ShowPanelCrack();
      break;
    case StatusGame::play:
      // Running kinds are left out because they loop; a one-shot clip such as a lane change gets
      // here once it stops.
      if (!CheckAniRunBasic() && !IsClipPlaying()) SetReturnRunBasic(true);
      break;
    default: break;
  }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
  // A true result ends the call here, before a running clip is started.
  if (ResetDown(true, true)) return;
  if (overBonusRoad) return;
  // Only a landing brings a jump or a fall back to running.
  if (autoReturn && !CheckAniAllowReturnRun()) return;
  // After the clip for calling the board, the board's own running clip starts and the slow-down
  // ends. It returns early, so the buffered move is not handled on this path.
  if (mesAniRunNow == TypeAniRun::callSkis) {
    const bool magnet = typeAniRun == TypeAniRun::runSkisMagnet;
    CallAniNew(magnet ? aniRunSkisMagnet : aniRunSkis, magnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis, true,
               1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    RemoveSpeedSlow();
    statusHero = StatusHero::run;
    return;
  }
  PlayRunClip();
  if ((typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) && skisHide)
    skisHide->setActive(true);
  statusHero = StatusHero::run;
  AutoControlLast();
}

void HeroController::SetAniFalling() {
  ClipPick pick = HeroClipChoice::Fall(*this, typeAniRun);
  // The status changes even without a clip, so the fall counts for styles that have no clip for
  // it.
  if (pick.clip) CallAniNew(pick.clip, pick.kind, false, 1, 0, kNoLimit);
  statusHero = StatusHero::fall;
}

void HeroController::PlayRunClip() {
  ClipPick pick = HeroClipChoice::Run(*this, typeAniRun);
  CallAniNew(pick.clip, pick.kind, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::PlaySideClip(bool left) {
  ClipPick pick = HeroClipChoice::Side(*this, typeAniRun, left);
  // At the default numSpeedAni of 3 this plays at 2.25.
  CallAniNew(pick.clip, pick.kind, false, 0.75f, 0, kNoLimit);
}

void HeroController::PlayJumpClip() {
  ClipPick pick = HeroClipChoice::Jump(*this, typeAniRun, Modules::usePower);
  // Sneakers on foot keep their bounding clip going until the landing.
  const bool bounding = pick.kind == TypeAniRun::jumpPower || pick.kind == TypeAniRun::jumpMagnetPower;
  // Looping and one-shot jumps also differ in pace: with numSpeedAni 3 they play at 6 and 5.25.
  CallAniNew(pick.clip, pick.kind, bounding, bounding ? 2.f : 1.75f, 0, kNoLimit);
}

void HeroController::PlayDownClip() {
  ClipPick pick = HeroClipChoice::Down(*this, typeAniRun);
  CallAniNew(pick.clip, pick.kind, false, 1, 0, kNoLimit);
}

void HeroController::PlayLookBackClip() {
  // The draw gives 0 or 1, so both sides are equally likely.
  if (engine::Random::range(0, 2) == 0)
    CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, kNoLimit);
  else
    CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, kNoLimit);
}

void HeroController::PlayDeathClip(TypeFalling typeDie) {
  // The status is set before the clip is requested, so a hero without that clip still gets the
  // right one; ReturnRunBasic depends on fallB.
  switch (typeDie) {
    case TypeFalling::front:
      statusHero = StatusHero::fallA;
      CallAniNew(aniDieFront, TypeAniRun::dieFront, false, 1, 0, kNoLimit);
      break;
    case TypeFalling::back:
      statusHero = StatusHero::fallA;
      CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, kNoLimit);
      break;
    case TypeFalling::backScene:
      statusHero = StatusHero::fallB;
      CallAniNew(aniDieBackScene, TypeAniRun::dieBackScene, false, 1, 0, kNoLimit);
      break;
    default:
      statusHero = StatusHero::fallC;
      CallAniNew(aniDieCatch, TypeAniRun::dieCatch, false, 1, 0, kNoLimit);
      break;
  }
}
