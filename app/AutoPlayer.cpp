/*
 * Plays the game by pushing pointer events into the engine's input, spreading a swipe over several
 * frames. frame() first finishes a gesture under way, then taps to leave the menu, and during play
 * asks choose() for a move that queue() starts. choose() follows the tutorial's step, or else lets
 * TrackReading judge the track and falls back on a pick-up found by PickUpLane(). `stage_` and
 * `pending_` carry the gesture from frame to frame, and `lastAction_` spaces the actions.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/content/track/TrackReading.h"
#include "game/flow/ButtonItemBuy.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {
// Swipes start here and run 160 along one axis: left ends at x 80, right at x 400, up at y 560 and
// down at y 240, so y grows upwards.
constexpr glm::vec2 kPressAt{240, 400};
constexpr float kSwipeLength = 160;
constexpr int kNoLane = 99;

// The lane of the nearest power-up (anything but a coin) coming up ahead.
int PickUpLane(const TerrainController& track, glm::vec3 hero) {
  // Starts as the search range and shrinks to the best distance so far, so an item more than 45
  // ahead is not considered.
  float nearest = 45;
  int lane = kNoLane;
  for (const ObjectRef& segment : track.listShowTerrain) {
    auto* info = segment ? segment->getComponent<TerrainInformation>() : nullptr;
    if (!info) continue;
    for (const ObjectRef& shown : info->listDisplays) {
      if (!shown || !shown->activeInHierarchy()) continue;
      for (ItemInformation* item : shown->getComponentsInChildren<ItemInformation>()) {
        if (item->typeItem == TypeItems::coin || item->typeItem == TypeItems::startTunner ||
            item->typeItem == TypeItems::endTunner || item->typeItem == TypeItems::nextGate)
          continue;
        const glm::vec3 p = item->transform().position();
        const float ahead = p.z - hero.z;
        // Drops what lies behind the hero or less than 6 ahead, then what is farther than the best
        // so far. With items at 30 and 20 ahead the one at 20 wins in either order.
        if (ahead < 6 || ahead > nearest) continue;
        nearest = ahead;
        // Lanes are 5 units apart with 0 in the middle: x = -5 gives -1, and x = 4.8 still rounds
        // to 1.
        lane = static_cast<int>(std::lround(p.x / 5));
      }
    }
  }
  return lane;
}
}  // namespace

// The first run is the tutorial: do what each hint asks.
AutoPlayer::Swipe AutoPlayer::tutorialStep() const {
  // A step outside 0 to 5 gives none, and frame() then does nothing until the step changes.
  switch (Modules::stepGuide) {
    case 0: return Swipe::left;
    case 1: return Swipe::right;
    case 2: return Swipe::up;
    case 3: return Swipe::down;
    case 4: return Swipe::doubleTap;
    case 5: return Swipe::headStart;
    default: return Swipe::none;
  }
}

// The tutorial comes first because its steps need none of the objects looked up below. Those may
// be absent, and then there is no move. The track is reached through a child named "MainCamera",
// so renaming that object would stop the player from swiping.
AutoPlayer::Swipe AutoPlayer::choose() const {
  if (Modules::gameGuide == "YES") return tutorialStep();
  if (!Modules::mainCharacter || !Modules::containMainGame) return Swipe::none;
  auto* hero = Modules::mainCharacter->getComponent<HeroController>();
  engine::Transform* camera = Modules::containMainGame->transform().find("MainCamera");
  auto* track = camera ? camera->gameObject().getComponent<TerrainController>() : nullptr;
  if (!hero || !track) return Swipe::none;
  const TrackReading reading(*hero, *track);
  TrackReading::Move move = reading.Decide();
  // Nothing to dodge: go for a pick-up in a lane beside, as a player would.
  if (move == TrackReading::Move::none) {
    const int lane = PickUpLane(*track, hero->transform().position());
    // kNoLane only marks an empty search and must not reach Toward() as a lane.
    if (lane != kNoLane) move = reading.Toward(lane);
  }
  switch (move) {
    case TrackReading::Move::left: return Swipe::left;
    case TrackReading::Move::right: return Swipe::right;
    case TrackReading::Move::up: return Swipe::up;
    case TrackReading::Move::down: return Swipe::down;
    case TrackReading::Move::none: break;
  }
  return Swipe::none;
}

// Writes `at` only when it returns true. The middle is the average of corners 0 and 2, taken as
// opposite: (100, 50) and (200, 90) give (150, 70).
bool AutoPlayer::headStartButton(glm::vec2& at) {
  if (!Modules::containButtonBuy) return false;
  for (engine::Transform* child : Modules::containButtonBuy->transform().children()) {
    auto* button = child->gameObject().getComponent<ButtonItemBuy>();
    auto* rect = child->gameObject().getComponent<engine::RectTransform>();
    if (!button || !rect || button->codeItem != "headStart") continue;
    const auto corners = rect->screenCorners();
    at = (corners[0] + corners[2]) * 0.5f;
    return true;
  }
  return false;
}

void AutoPlayer::queue(Swipe s) {
  // A complete tap within one frame, so `stage_` stays 0. Without a button nothing is sent, and as
  // frame() has already set `lastAction_`, the next try waits out the pause.
  if (s == Swipe::headStart) {
    glm::vec2 at;
    if (!headStartButton(at)) return;
    engine::Input::pushPointerDown(at.x, at.y);
    engine::Input::pushPointerUp(at.x, at.y);
    return;
  }
  pending_ = s;
  stage_ = 1;
  engine::Input::pushPointerDown(kPressAt.x, kPressAt.y);
  // The first tap of the two ends at once; stage 1 in frame() sends the second one a frame later.
  if (s == Swipe::doubleTap) engine::Input::pushPointerUp(kPressAt.x, kPressAt.y);
}

void AutoPlayer::frame() {
  // Counts the change into `over`, not the frames spent there, so one crash adds one however long
  // the screen stays.
  if (Modules::statusGame == StatusGame::over && lastStatus_ != StatusGame::over) ++crashes;
  lastStatus_ = Modules::statusGame;
  glm::vec2 to = kPressAt;
  switch (pending_) {
    case Swipe::left: to.x -= kSwipeLength; break;
    case Swipe::right: to.x += kSwipeLength; break;
    case Swipe::up: to.y += kSwipeLength; break;
    case Swipe::down: to.y -= kSwipeLength; break;
    case Swipe::doubleTap:
    case Swipe::headStart:
    case Swipe::none: break;
  }
  // Has to come before the general stage 1 below, which would send a move instead of the second
  // tap.
  if (stage_ == 1 && pending_ == Swipe::doubleTap) {
    engine::Input::pushPointerDown(kPressAt.x, kPressAt.y);
    engine::Input::pushPointerUp(kPressAt.x, kPressAt.y);
    stage_ = 0;
    pending_ = Swipe::none;
    return;
  }
  // A swipe takes three frames: press in queue(), move here, release in stage 2. Both stages run
  // before the game's status is looked at, so a press is still released when play ends midway.
  // `pending_` is kept until the release because `to` is worked out from it anew each frame.
  if (stage_ == 1) {
    engine::Input::pushPointerMove(to.x, to.y);
    stage_ = 2;
    return;
  }
  if (stage_ == 2) {
    engine::Input::pushPointerUp(to.x, to.y);
    stage_ = 0;
    pending_ = Swipe::none;
    return;
  }
  // Repeats every 1.5 seconds while the menu stays. `lastAction_` starts at -10, so the first tap
  // need not wait.
  if (Modules::statusGame == StatusGame::menu && engine::Time::time() - lastAction_ > 1.5f) {
    lastAction_ = engine::Time::time();  // tap to play
    engine::Input::pushPointerDown(kPressAt.x, kPressAt.y);
    engine::Input::pushPointerUp(kPressAt.x, kPressAt.y);
    return;
  }
  if (Modules::statusGame != StatusGame::play) return;
  float pause = Modules::gameGuide == "YES" ? 1.f : actionPause;  // let each hint show
  if (engine::Time::time() - lastAction_ < pause) return;
  Swipe s = choose();
  // Leaves `lastAction_` alone, so the track is read again in the next frame and not after another
  // pause.
  if (s == Swipe::none) return;
  lastAction_ = engine::Time::time();
  ++swipesMade;
  queue(s);
}
