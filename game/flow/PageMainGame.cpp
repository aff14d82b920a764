/*
 * Drives the main screen from menu to run and back. The first frame calls ResetGame, which
 * rebuilds the menu, the hero and the chaser. ClickPlayGame fires the play animation,
 * StartMainGame begins a timed walk-in, and frame() advances it until BeginRun hands over to play.
 * Presses pass through the down, stay and up handlers, which send the hero a swipe or a double
 * tap. The hero is shared through Modules::mainCharacter and looked up anew at each use, because
 * every reset replaces him.
 */
#include "game/flow/PageMainGame.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/SwipeSensitivity.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/hero/RunUpHooks.h"
#include "game/hero/SceneUtil.h"
#include "game/hero/ShadowFixed.h"
#include "game/hero/SkisController.h"
#include "game/localisation/AllLanguages.h"
#include "game/track/EnemyController.h"
#include "game/track/TerrainController.h"

namespace {
// The track controller sits on the main camera next to this page; a scene
// built without one (a tool, a test) keeps its own track.
void sayNoTerrainController() {
  // Kept across calls, so repeated resets log the message once.
  static bool said = false;
  if (!said) engine::log("no TerrainController on the main camera: the track is not reset");
  said = true;
}

// A straight-line step towards a target, landing on it once within reach.
glm::vec3 stepTowards(glm::vec3 from, glm::vec3 to, float step) {
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  // The zero test keeps the division below from running on an empty distance.
  return len <= step || len == 0 ? to : from + d / len * step;
}

constexpr float kDoubleTapSeconds = 0.25f;
constexpr float kDoubleTapRadius = 10;  // reference pixels
// Units per second: a frame of 0.02 s moves a character 0.15.
constexpr float kWalkInSpeed = 7.5f;
// Far outside the screen, so the next press cannot lie close enough to count as a second tap.
// ResetDoubleTap in the header writes the same values.
const glm::vec2 kNoTap{-1000, -1000};

engine::Ref<PageMainGame>& mainSlot() {
  static engine::Ref<PageMainGame> slot;
  return slot;
}

void setActive(const ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

glm::vec2 screen() {
  glm::ivec2 s = engine::Input::screenSize();
  return {static_cast<float>(s.x), static_cast<float>(s.y)};
}
}  // namespace

PageMainGame* PageMainGame::Main() { return mainSlot().get(); }

const engine::MethodTable* PageMainGame::methods() const {
  // The names given to callLater, cancelCall and callRepeating in this class are spelled as they
  // are here; renaming an entry means changing those strings too.
  static const auto table = engine::MethodTable::of<PageMainGame>({
      {"InputButtonDown", &PageMainGame::InputButtonDown},
      {"InputButtonStay", &PageMainGame::InputButtonStay},
      {"InputButtonUp", &PageMainGame::InputButtonUp},
      {"ResetDoubleTap", &PageMainGame::ResetDoubleTap},
      {"StartMainGame", &PageMainGame::StartMainGame},
      {"ResetGame", &PageMainGame::ResetGame},
      {"ClickPlayGame", &PageMainGame::ClickPlayGameByName},
      {"CheckTapNow", &PageMainGame::CheckTapNow},
      {"EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys},
      {"UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis},
      {"UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey},
      {"ShowRateBox", &PageMainGame::ShowRateBox},
      {"AudoHideChallenge", &PageMainGame::AudoHideChallenge},
      {"HideCarPolice", &PageMainGame::HideCarPolice},
      {"ButtonRankingClick", &PageMainGame::ButtonRankingClick},
      {"ButtonHeroClick", &PageMainGame::ButtonHeroClick},
      {"ButtonShopClick", &PageMainGame::ButtonShopClick},
      {"ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick},
      {"ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick},
      {"ButtonMissionsClick", &PageMainGame::ButtonMissionsClick},
      {"ButtonChallengeClick", &PageMainGame::ButtonChallengeClick},
      {"ButtonSettingClick", &PageMainGame::ButtonSettingClick},
      {"ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick},
      {"ButtonOnlineClick", &PageMainGame::ButtonOnlineClick},
      {"ButtonRateClick", &PageMainGame::ButtonRateClick},
      {"ButtonShareFacebook", &PageMainGame::ButtonShareFacebook},
      {"ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook},
      {"ButtonRecord", &PageMainGame::ButtonRecord},
  });
  return &table;
}

void PageMainGame::created() {
  // A template must not take the main slot from the page that is really running.
  if (gameObject().isTemplate()) return;
  mainSlot() = this;
  // The scene's distances are saved before UpdateValueSensitivity overwrites them, since it
  // calculates from these saved values.
  originSwipeDistY = minSwipeDistY;
  originSwipeDistX = minSwipeDistX;
  UpdateValueSensitivity();
  ChangeAllLanguage();
}

void PageMainGame::destroyed() {
  // Clears the slot only if it still holds this page, so a newer page that has registered itself
  // stays registered.
  if (mainSlot().get() == this) mainSlot().reset();
}

// Only the exact text "false" silences the tap sound; any other text, even an empty one, plays it.
void PageMainGame::ClickPlayGameByName(const std::string& playAudio) { ClickPlayGame(playAudio != "false"); }

HeroController* PageMainGame::Hero() const {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

EnemyController* PageMainGame::Chaser() const {
  return createEnemyLeft ? createEnemyLeft->getComponent<EnemyController>() : nullptr;
}

void PageMainGame::FireTrigger(const char* trigger) {
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

// --- Swipes and taps ---------------------------------------------------

void PageMainGame::UpdateValueSensitivity() {
  const int delta = SwipeSensitivity::Delta(Modules::valueSensitivity);
  // Starts from the saved distance each time, so repeated calls do not add up: 50 with a delta of
  // 10 gives 60 however often it runs.
  minSwipeDistX = originSwipeDistX + delta;
  minSwipeDistY = originSwipeDistY + delta;
}

void PageMainGame::InputButtonDown() {
  const glm::vec2 p = engine::Input::mousePosition();
  // Scales the radius to the real screen: at twice the reference width, 10 becomes 20 pixels.
  const float limit = kDoubleTapRadius * screen().x / Modules::KTCScenes[0];
  // A press far from the remembered one starts a new pair. A near one completes the pair but only
  // marks it, because the double tap is sent on release and a swipe may still cancel it.
  if (glm::distance(oldTap, p) > limit) {
    oldTap = p;
    // The press is kept for one window; an older scheduled forget must not cut it short.
    cancelCall("ResetDoubleTap");
    callLater("ResetDoubleTap", kDoubleTapSeconds);
  } else {
    pendingDoubleTap = true;
    // Forgetting the point makes a third quick press start a new pair instead of completing
    // another.
    oldTap = kNoTap;
  }
  startPos = p;
  firstSwipe = true;
}

void PageMainGame::ForgetTap() {
  pendingDoubleTap = false;
  oldTap = kNoTap;
  cancelCall("ResetDoubleTap");
}

void PageMainGame::InputButtonStay() {
  // Lowered once a swipe is sent, so one press gives at most one swipe however far the finger
  // travels.
  if (!firstSwipe) return;
  const glm::vec2 p = engine::Input::mousePosition();
  const float dx = std::abs(p.x - startPos.x);
  const float dy = std::abs(p.y - startPos.y);
  std::string direction;
  // The longer axis decides, and a tie counts as vertical. If that axis is still too short,
  // nothing is sent and the next call measures again from startPos.
  if (dx > dy) {
    // The distance is scaled like the tap radius: 50 on a screen half the reference width needs
    // more than 25 pixels.
    if (dx <= minSwipeDistX * screen().x / Modules::KTCScenes[0]) return;
    direction = p.x > startPos.x ? "right" : "left";
  } else {
    if (dy <= minSwipeDistY * screen().y / Modules::KTCScenes[1]) return;
    direction = p.y > startPos.y ? "up" : "down";
  }
  // True when no swipe has been recorded since the last release or pause. It must be read before
  // oldSwipe is overwritten.
  const bool checkMoreMove = oldSwipe.empty();
  oldSwipe = direction;
  // Drops the tap state, so releasing this press does not also send a double tap.
  ForgetTap();
  SendSwipe(direction, checkMoreMove);
  firstSwipe = false;
}

void PageMainGame::InputButtonUp() {
  firstSwipe = false;
  oldSwipe.clear();
  // The flag is set by the second press and outlives the 0.25 s window, which limits only the time
  // between presses, not how long the second is held.
  if (pendingDoubleTap) {
    pendingDoubleTap = false;
    SendDoubleTap();
  }
}

void PageMainGame::SendSwipe(const std::string& direction, bool checkMoreMove) {
  HeroController* hero = Hero();
  if (!hero) return;
  if (direction == "left")
    hero->MoveLeft(checkMoreMove);
  else if (direction == "right")
    hero->MoveRight(checkMoreMove);
  else if (direction == "up")
    hero->MoveUp(checkMoreMove);
  else if (direction == "down")
    hero->MoveDown(checkMoreMove);
}

void PageMainGame::SendDoubleTap() {
  if (HeroController* hero = Hero()) hero->UseSkis();
}

// --- Menu, start sequence and reset ------------------------------------

void PageMainGame::ClickPlayGame(bool playAudio) {
  // Plays the sounds, fires the animation and hides the menu. The game status does not change here
  // but in StartMainGame.
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::PlayAudioClipFree(Modules::audioPoStart, false);
  FireTrigger("TriPlay");
  setActive(containUIMenu, false);
}

void PageMainGame::StartMainGame() {
  // In this state neither the back key nor a lost focus opens a dialog, as both handlers look for
  // other states.
  Modules::statusGame = StatusGame::start;
  SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
  Modules::PlayAudioClipFree(Modules::audioSurprise, false);
  if (EnemyController* chaser = Chaser()) {
    chaser->CallAniMenu(chaser->aniRun, 1);
    const glm::vec3 p = chaser->transform().position();
    // The chaser keeps his height and closes in on his own pointX and pointZNear.
    pointEnemyLeftTarget = {chaser->pointX, p.y, chaser->pointZNear};
  }
  HeroController* hero = Hero();
  if (!hero) return;
  engine::Transform& t = hero->transform();
  // Removes the board that AttachSkis put on him under the same "Skis" name.
  Modules::RemoveModelUseItem(&t, "Skis");
  // Must be read before he is moved to the show point: his present place is where the walk-in
  // ends. Read later, he would have nowhere to walk.
  pointHeroTarget = t.position();
  if (hero->pointShowHero) {
    const glm::vec3 show = hero->pointShowHero->transform().position();
    t.setPosition({show.x, Modules::pointHeroTerrain, show.z});
  }
  for (const ObjectRef& o : hero->listObjectHide) setActive(o, false);
  // The value returned by the animation call sets how long the walk-in lasts.
  timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
  runTimeAniStart = 0;
  mesAniStart = true;
}

void PageMainGame::frame() {
  if (!firstFrameDone_) {
    // In the first frame rather than at start-up: by then every controller
    // on the camera has kept its scene values.
    firstFrameDone_ = true;
    callRepeating("EffectAddSkisKeys", 2, 2);
    ResetGame();
  }
  if (engine::Time::timeScale() == 0) {
    // A swipe or double tap begun before a pause is not completed after it.
    firstSwipe = false;
    oldSwipe.clear();
    pendingDoubleTap = false;
    // Leaving here also holds the back key, the focus check and the walk-in while time stands
    // still.
    return;
  }
  // Goes before the back key: once a lost focus has brought up the pause dialog, CheckBackKey sees
  // it and leaves its key press alone.
  CheckFocusLost();
  CheckBackKey();
  RunStartSequence();
}

void PageMainGame::RunStartSequence() {
  if (!mesAniStart) return;
  HeroController* hero = Hero();
  // The timer, not the arrival, ends the walk-in. With a time of 1 s a character covers at most
  // about 7.5 units; one who arrives earlier waits at his target.
  if (runTimeAniStart < timeAniStart) {
    const float dt = engine::Time::deltaTime();
    const float step = kWalkInSpeed * dt;
    if (hero) hero->transform().setPosition(stepTowards(hero->transform().position(), pointHeroTarget, step));
    if (EnemyController* chaser = Chaser())
      chaser->transform().setPosition(stepTowards(chaser->transform().position(), pointEnemyLeftTarget, step));
    runTimeAniStart += dt;
    return;
  }
  BeginRun();
}

void PageMainGame::BeginRun() {
  mesAniStart = false;
  // Closes whatever distance the timed walk left over, so the run begins exactly at the target.
  if (HeroController* hero = Hero()) hero->transform().setPosition(pointHeroTarget);
  Modules::statusGame = StatusGame::play;
  setActive(containUIPlay, true);
  // An online race cannot be paused, so the button is disabled for it.
  if (buttonPause) buttonPause->setInteractable(!Modules::startViewOnline);
  MainScreenHooks::createButtonItemBuys();
  Modules::SetAllowHoverbike(false);
  SetupCharacterPlay();
  MainScreenHooks::checkAvatarEnemy();
  // Both panels are hidden before StartTutorial, which may show them again; the other order would
  // hide them at once.
  setActive(Modules::panelMissions, false);
  setActive(Modules::panelChallenge, false);
  StartTutorial();
}

void PageMainGame::SetupCharacterPlay() {
  if (HeroController* hero = Hero()) {
    hero->SetupShowMenu(0);
    hero->ReStart();
  }
  if (EnemyController* chaser = Chaser()) chaser->ReStart(false);
}

void PageMainGame::StartTutorial() {
  // Any value but "YES" skips the guide and shows the missions and challenge panels instead.
  if (Modules::gameGuide != "YES") {
    ShowMissionsChallenge();
    return;
  }
  if (Modules::startViewOnline) {
    // An online race uses up the guide without showing it, and opens no mission panels either.
    Modules::gameGuide = "NO";
    return;
  }
  Modules::SetAllowHoverbike(false);
  engine::GameObject* guide = Modules::panelGameGuide.get();
  if (guide) {
    guide->setActive(true);
    if (engine::GameObject* text = Modules::GetChildGameObject(guide, "TextGuide"))
      if (auto* t = text->getComponent<engine::Text>()) t->text = AllLanguages::playSwipeLeft[Modules::indexLanguage];
  }
  Modules::distanceEnemy = 2;
}

// Returns everything to the menu: first the screens and counters, then the shared state, the track
// and the camera, and last new characters. It can be called in the middle of a walk-in or a run.
void PageMainGame::ResetGame() {
  ButtonStopRecord();
  setActive(containUIMenu, true);
  setActive(containUIPlay, false);
  if (Modules::textCoinPlay) Modules::textCoinPlay->text = "0";
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, &transform());
  FireTrigger("TriReset");
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(true);
  setActive(Modules::containMainGame, true);
  for (const ObjectRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
                                &Modules::containHighScore, &Modules::containOpenBox})
    setActive(*page, false);
  MainScreenHooks::showMissionDialogs();
  if (textTotalSkis) textTotalSkis->text = std::to_string(Modules::totalSkis);
  if (textTotalKeys) textTotalKeys->text = std::to_string(Modules::totalKey);
  Modules::ResetGame();
  if (auto* terrain = gameObject().getComponent<TerrainController>())
    terrain->ResetTerrain();
  else
    sayNoTerrainController();
  if (CameraController* cam = gameObject().getComponent<CameraController>()) cam->CallStart();
  ChangeHeightFog::ResetOn(gameObject());
  // Stops an unfinished walk-in, whose targets belong to the characters replaced on the next line.
  mesAniStart = false;
  CreateCharacters();
  // Comes last because it may start a run at once, which needs the new hero and hides the menu
  // shown above.
  CheckTapNow();
}

void PageMainGame::CreateCharacters() {
  if (parentCam) parentCam->transform().setPosition({0, Modules::pointHeroTerrain, 0});
  if (engine::GameObject* old = Modules::mainCharacter.get()) {
    // The shadow is removed through the old hero, so this has to happen before he is destroyed.
    if (auto* shadow = old->getComponent<ShadowFixed>()) shadow->RemoveShadow();
    engine::Destroy(old);
    Modules::mainCharacter.reset();
  }
  engine::GameObject* templ = HeroTemplate(Modules::codeHeroUse);
  if (!templ && Modules::codeHeroUse != "001") {
    // A stale code (a hero no longer offered) must not leave the menu empty.
    engine::log("no hero \"" + Modules::codeHeroUse + "\": showing hero 001");
    // The fallback is written back, so later lookups by codeHeroUse find hero 001 as well. If 001
    // is not in the list either, no hero is made but the chaser still is.
    Modules::codeHeroUse = "001";
    templ = HeroTemplate(Modules::codeHeroUse);
  }
  engine::Transform* parent = Modules::containMainGame ? &Modules::containMainGame->transform() : nullptr;
  if (templ) {
    engine::GameObject* hero = engine::Instantiate(*templ, parent);
    Modules::mainCharacter = hero;
    // He starts 0.3 above the terrain height. SetupCharacterStart records this position as the end
    // of his walk-in.
    hero->transform().setPosition({0, Modules::pointHeroTerrain + 0.3f, 0});
    auto* controller = hero->getComponent<HeroController>();
    controller->CallAniMenu(controller->aniActionMenu, 1, true);
    AttachSkis(*controller);
  }
  CreateEnemyLeft(parent);
}

// The board he has chosen, shown under his arm on the menu.
void PageMainGame::AttachSkis(HeroController& hero) {
  auto find = [](const std::string& code) -> engine::GameObject* {
    for (const ObjectRef& b : Modules::listSkisUse)
      if (b)
        if (auto* s = b->getComponent<SkisController>(); s && s->idSkis == code) return b.get();
    return nullptr;
  };
  engine::GameObject* board = find(Modules::codeSkisUse);
  if (!board && Modules::codeSkisUse != "001") {
    engine::log("no hoverboard \"" + Modules::codeSkisUse + "\": using hoverboard 001");
    Modules::codeSkisUse = "001";
    board = find(Modules::codeSkisUse);
  }
  if (!board) return;
  // mySkis refers to the entry in the list itself. With no board found, not even 001, this line is
  // not reached and he keeps the value he came with.
  hero.mySkis = board;
  SceneUtil::SetModelUseItem(&hero.transform(), hero.codeBody, board, "Skis", true);
}

// Exact match only, null if there is none. The choice of a substitute is left to the caller.
engine::GameObject* PageMainGame::HeroTemplate(const std::string& code) {
  for (const ObjectRef& h : Modules::listHeroUse)
    if (h)
      if (auto* c = h->getComponent<HeroController>(); c && c->idHero == code) return h.get();
  return nullptr;
}

void PageMainGame::CreateEnemyLeft(engine::Transform* parent) {
  if (engine::GameObject* old = createEnemyLeft.get()) engine::Destroy(old);
  // Cleared before the template test, so without a template Chaser() gives null and its callers
  // skip him.
  createEnemyLeft.reset();
  if (!enemyLeft) return;
  // The start point is relative to the terrain: a height of 1 with terrain at 2 puts him at 3.
  const glm::vec3 at = pointStartEnemyLeft + glm::vec3(0, Modules::pointHeroTerrain, 0);
  engine::GameObject* chaser = engine::Instantiate(*enemyLeft, at, {0, 0, 0}, parent);
  createEnemyLeft = chaser;
  if (EnemyController* c = chaser->getComponent<EnemyController>()) c->CallAniMenu(c->aniIdleStart, 1);
}

void PageMainGame::CheckTapNow() {
  if (Modules::autoTapPlay) {
    // Cleared before playing, so the request starts one run and the next reset stops at the menu.
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
  } else if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) {
    // Offered from the third use on while clickRate is 0, and not when a run starts by itself.
    // ShowRateBox checks the screen again when the second is over.
    callLater("ShowRateBox", 1);
  }
}

void PageMainGame::UpdateNeedKeys(std::int64_t total) {
  if (textNeedKeys)
    textNeedKeys->text = AllLanguages::playKeyNeed[Modules::indexLanguage] + " " + std::to_string(total);
}

void PageMainGame::UpdateKeys() {
  // Writes the buy-keys dialog's count only; the menu's counters are written by ResetGame and
  // UpdateNewTotalKey.
  if (textTotalKeySave) textTotalKeySave->text = std::to_string(Modules::totalKey);
}
