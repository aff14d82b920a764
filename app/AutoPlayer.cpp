#include "app/AutoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/state/Modules.h"

namespace {
constexpr float kLaneWidth = 5;
constexpr glm::vec2 kPressAt{240, 400};
constexpr float kSwipeLength = 160;
}  // namespace

AutoPlayer::LaneView AutoPlayer::look(float laneX, float groundY, float z) const {
  static const std::uint32_t mask = engine::Layers::mask({"KVR-Barrier", "KVR-Terrain", "Default"});
  LaneView v;
  auto blocked = [&](float height) {
    return engine::Physics::raycast({laneX, groundY + height, z}, {0, 0, 1}, lookAhead, mask).has_value();
  };
  v.low = blocked(0.4f);
  v.high = blocked(1.7f);
  return v;
}

// The first run is the tutorial: do what each hint asks.
AutoPlayer::Swipe AutoPlayer::tutorialStep() const {
  switch (Modules::stepGuide) {
    case 0: return Swipe::left;
    case 1: return Swipe::right;
    case 2: return Swipe::up;
    case 3: return Swipe::down;
    case 4: return Swipe::doubleTap;
    default: return Swipe::none;
  }
}

AutoPlayer::Swipe AutoPlayer::choose() const {
  if (Modules::gameGuide == "YES") return tutorialStep();
  engine::GameObject* hero = Modules::mainCharacter.get();
  if (!hero) return Swipe::none;
  glm::vec3 p = hero->transform().position();
  int lane = static_cast<int>(std::lround(p.x / kLaneWidth));
  if (std::abs(p.x - lane * kLaneWidth) > 0.6f) return Swipe::none;  // still changing lane
  float z = p.z + 0.8f;
  LaneView here = look(lane * kLaneWidth, p.y, z);
  if (here.clear()) return Swipe::none;
  for (int side : {-1, 1}) {
    int other = lane + side;
    if (other < -1 || other > 1) continue;
    // The neighbour must be free from right beside the hero, not only ahead.
    if (look(other * kLaneWidth, p.y, p.z - 1.f).clear()) return side < 0 ? Swipe::left : Swipe::right;
  }
  if (here.low && !here.high) return Swipe::up;
  if (here.high && !here.low) return Swipe::down;
  return Swipe::up;
}

void AutoPlayer::queue(Swipe s) {
  pending_ = s;
  stage_ = 1;
  engine::Input::pushPointerDown(kPressAt.x, kPressAt.y);
  if (s == Swipe::doubleTap) engine::Input::pushPointerUp(kPressAt.x, kPressAt.y);
}

void AutoPlayer::frame() {
  if (Modules::statusGame == StatusGame::over && lastStatus_ != StatusGame::over) ++crashes;
  lastStatus_ = Modules::statusGame;
  glm::vec2 to = kPressAt;
  switch (pending_) {
    case Swipe::left: to.x -= kSwipeLength; break;
    case Swipe::right: to.x += kSwipeLength; break;
    case Swipe::up: to.y += kSwipeLength; break;
    case Swipe::down: to.y -= kSwipeLength; break;
    case Swipe::doubleTap:
    case Swipe::none: break;
  }
  if (stage_ == 1 && pending_ == Swipe::doubleTap) {
    engine::Input::pushPointerDown(kPressAt.x, kPressAt.y);
    engine::Input::pushPointerUp(kPressAt.x, kPressAt.y);
    stage_ = 0;
    pending_ = Swipe::none;
    return;
  }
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
  if (s == Swipe::none) return;
  lastAction_ = engine::Time::time();
  ++swipesMade;
  queue(s);
}
