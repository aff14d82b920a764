/*
 * Drives the engine's loop for a given number of frames, measures the run and formats the result.
 * RunHeadless() fills the report with counts and times, and the caller may add its own lines.
 * text() also reads the scene, the game's state and the object count live, so it describes the
 * moment it is called and belongs before any teardown.
 */
#include "app/HeadlessRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/FramePacer.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/state/Modules.h"

namespace {
// There is no default case, so a compiler can warn about a new state without a name; "?" covers
// values outside the enum.
const char* statusName(StatusGame s) {
  switch (s) {
    case StatusGame::menu: return "menu";
    case StatusGame::start: return "start";
    case StatusGame::play: return "play";
    case StatusGame::pause: return "pause";
    case StatusGame::flyScene: return "flyScene";
    case StatusGame::over: return "over";
    case StatusGame::bonusEffect: return "bonusEffect";
    case StatusGame::stop: return "stop";
  }
  return "?";
}
}  // namespace

HeadlessReport RunHeadless(int frames, std::chrono::steady_clock::time_point processStart, float frameTime,
                           bool realTime) {
  HeadlessReport r;
  // Rounding matters: 1 / frameTime may come out just under 60, and a plain cast would make that
  // 59.
  engine::FramePacer pacer(realTime ? static_cast<int>(std::lround(1 / frameTime)) : 0);
  auto begin = std::chrono::steady_clock::now();
  // A quit request ends the run early, so the report uses the frames counted, not the number asked
  // for.
  for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
    if (realTime) pacer.wait();
    engine::Loop::runFrame(frameTime);
    ++r.frames;
    // The negative start value lets this happen once. Scene and status must both match, and they
    // are checked after the frame has run.
    if (r.menuWallSeconds < 0 && engine::SceneManager::activeScene() == scenes::MainGame &&
        Modules::statusGame == StatusGame::menu) {
      // Counted from the process start and not from `begin`, so loading before the first frame is
      // included.
      r.menuWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
      r.menuGameSeconds = engine::Time::timeDouble();
    }
  }
  auto end = std::chrono::steady_clock::now();
  r.gameSeconds = engine::Time::timeDouble();
  r.steps = engine::Time::stepCount();
  // Skipped when no frame ran, which avoids a division by zero. In real time the figure includes
  // the pacer's waiting, so it is then no measure of work alone.
  if (r.frames > 0) r.wallMillisPerFrame = std::chrono::duration<double, std::milli>(end - begin).count() / r.frames;
  return r;
}

std::string HeadlessReport::text() const {
  std::ostringstream o;
  // With fixed notation the precision counts decimals, and it holds until changed: two here, three
  // from the cost line on.
  o.setf(std::ios::fixed);
  o.precision(2);
  o << "Tramble headless run\n"
    << "  frames:        " << frames << " (" << gameSeconds << " s of game time, " << steps << " physics steps)\n"
    << "  scene:         " << engine::SceneManager::activeScene() << "\n"
    << "  game state:    " << statusName(Modules::statusGame)
    << "\n"
    // Whole numbers, rounded as the game shows them.
    << "  score:         " << std::llrint(double(Modules::scorePlayer)) << "  (best "
    << std::llrint(double(Modules::totalScore)) << ")\n"
    << "  coins:         " << Modules::coinPlayer << " this run, " << Modules::totalCoin << " banked\n"
    << "  race wins:     " << Modules::totalWin << " counted (milestone " << Modules::bonusWin << " paid)\n"
    << "  objects:       " << engine::World::current().objectCount() << "\n";
  o.precision(3);
  o << "  cost:          " << wallMillisPerFrame << " ms of real time per frame\n";
  if (menuWallSeconds >= 0)
    o << "  menu reached:  " << menuWallSeconds << " s after the start (" << menuGameSeconds << " s of game time)\n";
  // Added as it is, so the caller supplies the line ends.
  o << extra;
  return o.str();
}
