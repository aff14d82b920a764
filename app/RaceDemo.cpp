#include "app/RaceDemo.h"

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/race/NetworkMagnager.h"
#include "game/race/RoomNames.h"
#include "game/state/Modules.h"

namespace {
// Seconds the result shows before the demo presses its OKAY (where the game
// does not go back to the menu by itself first).
constexpr float kOkaySeconds = 7;
// This long without the menu is a fault worth reporting, not waiting out.
constexpr float kEndingSeconds = 30;
}  // namespace

RaceDemo* RaceDemo::Install(const std::string& room, const std::string& player) {
  engine::GameObject* o = engine::GameObject::create("RaceDemo");
  engine::DontDestroyOnLoad(o);
  auto* demo = o->addComponent<RaceDemo>();
  demo->room = room;
  demo->player = player;
  return demo;
}

void RaceDemo::frame() {
  if (step_ == Step::done) return;
  NetworkMagnager* race = NetworkMagnager::Current();
  if (step_ == Step::boot) {
    if (race && engine::SceneManager::activeScene() == scenes::MainGame && Modules::statusGame == StatusGame::menu)
      Begin(*race);
    return;
  }
  if (!race) return Finish("none (the race manager went away)");
  waited_ += engine::Time::unscaledDeltaTime();
  switch (step_) {
    case Step::joining:
    case Step::creating: Meet(*race); break;
    case Step::racing: Race(*race); break;
    case Step::ending:
      if (Modules::statusGame != StatusGame::menu) {
        runCoins_ = Modules::coinPlayer;
        if (waited_ > kOkaySeconds) race->ButtonOkayClick();
        if (waited_ > kEndingSeconds) Finish(outcome_ + " (the menu did not come back)");
      } else {
        Finish(outcome_);
      }
      break;
    default: break;
  }
}

void RaceDemo::Begin(NetworkMagnager& race) {
  if (!player.empty()) Modules::namePlayOnline = player;
  Modules::nameRoomOnline = room;
  engine::log("race: looking for room ", room, " as ", RoomNames::Clean(Modules::namePlayOnline));
  race.statusText.clear();
  race.ButtonJoinSelect(room);
  step_ = Step::joining;
  waited_ = 0;
}

// Both games may look at once: a join finding no room creates it, a create
// finding it taken joins it, until one of them hosts and the other is in.
void RaceDemo::Meet(NetworkMagnager& race) {
  // A race can start and end between two frames (the opponent left at once).
  if (race.raceRunning() || race.statusRun) {
    role_ = race.isServer ? "host" : "guest";
    roster_ = RoomNames::ImportDataArray(Modules::listNamePlayer, ";");
    bankedBefore_ = Modules::totalCoin;
    engine::log("race: started in room ", room, " as the ", role_, "; roster ", roster_);
    step_ = Step::racing;
    waited_ = 0;
    return;
  }
  if (race.statusText == "cannot connect" || race.statusText == "lost")
    return Finish("none (cannot connect to the room service)");
  if (waited_ > waitSeconds) return Finish("none (no opponent came)");
  if (race.statusText != "no open room") return;
  race.statusText.clear();
  if (step_ == Step::joining) {
    race.CreateRoom();
    step_ = Step::creating;
  } else {
    race.ButtonJoinSelect(room);
    step_ = Step::joining;
  }
}

void RaceDemo::Race(NetworkMagnager& race) {
  runCoins_ = Modules::coinPlayer;
  framesSeen_ = race.framesReceived;
  if (race.raceRunning()) return;
  if (race.statusRun) {
    outcome_ = race.mesDraw ? "draw" : race.mesWin ? "win" : "lose";
    bonusCoins_ = race.bonusCoins;
  } else {
    outcome_ = "none (ended without a result: " + (race.statusText.empty() ? "?" : race.statusText) + ")";
  }
  engine::log("race: ", outcome_);
  step_ = Step::ending;
  waited_ = 0;
}

void RaceDemo::Finish(const std::string& outcome) {
  outcome_ = outcome;
  step_ = Step::done;
  engine::log("race: over: ", outcome_);
  if (quitAtEnd) engine::Application::quit();
}

std::string RaceDemo::Report() const {
  std::ostringstream o;
  o << "  race outcome:  " << outcome_ << "\n";
  if (bankedBefore_ < 0) return o.str();
  o << "  race room:     " << room << " as the " << role_ << "; roster " << roster_ << "\n"
    << "  race frames:   " << framesSeen_ << " from the opponent\n"
    << "  race coins:    " << runCoins_ << " from the run + " << bonusCoins_ << " bonus; banked " << bankedBefore_
    << " before, " << Modules::totalCoin << " after\n"
    << "  race counts:   " << Modules::winNow << " won, " << Modules::loseNow << " lost, " << Modules::failNow
    << " failed\n";
  return o.str();
}
