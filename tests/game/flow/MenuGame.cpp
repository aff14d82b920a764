/*
 * Runs the game without a window from its loading scene to the menu and plays input into it frame
 * by frame. SetUp gives the test an empty save folder; Launch resets the process state, installs a
 * platform on that folder and steps frames until the main scene is active. Only then do the page,
 * the lookups and the taps have something to work on. Launch may be called again within a test:
 * the folder and the clock carry over, while pointers to objects of the earlier launch must be
 * looked up anew.
 */
#include "MenuGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/scenes/GameScenes.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/content/track/TrackDataReader.h"
#include "game/flow/PageMainGame.h"
#include "game/state/Modules.h"

namespace {
// The track is read once and kept in a static, so the address handed to the scene builder stays
// valid across launches. Its four segments are named in sequence and list nothing but their codes.
const TrackData& EmptyRoad() {
  static const TrackData road = TrackDataReader::ReadTexts(
      R"({"values": {"numEditSpeed": 16}, "themes": ["road.json"]})",
      {{"road.json", R"({"name": "Road", "segments": [{"code": "R0"}, {"code": "R1"}, {"code": "R2"}, {"code": "R3"}],
                          "sequence": ["R0", "R1", "R2", "R3"]})"}});
  return road;
}
}  // namespace

void MenuGame::SetUp() {
  EngineTest::SetUp();
  // One folder a process: suites of several checkouts may run the same test
  // at once.
  folder = std::filesystem::temp_directory_path() /
           ("tramble-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could otherwise be taken for this
  // test's save.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
}

void MenuGame::TearDown() {
  EngineTest::TearDown();
  // The headless flag is static and would carry over into the next test of the process. The folder
  // is deleted last, after the base class has finished.
  engine::Application::setHeadless(false);
  std::filesystem::remove_all(folder);
}

void MenuGame::Launch(engine::platform::SystemLanguage language) {
  tramble::testing::ResetProcess();
  auto platform = std::make_unique<engine::platform::Platform>(folder);
  // The clock is shared with the fixture, so a test that advances it later also moves the time the
  // running game sees.
  platform->device().setClock(clock);
  platform->device().setSystemLanguage(language);
  engine::platform::Platform::install(std::move(platform));
  engine::Application::setHeadless(true);
  engine::Input::setScreenSize(480, 800);
  // A fixed seed on each launch, so that repeated runs draw the same random numbers.
  engine::Random::seed(7);
  if (configure) configure();
  RegisterGameScenes();
  // Comes after the general registration, so that the main scene is built on the empty road.
  engine::SceneManager::add(scenes::MainGame, [] { BuildMainGameScene(&EmptyRoad()); });
  engine::SceneManager::loadScene(scenes::Loading);
  // The loading screen waits for the sound bank made on another thread, so on
  // a busy machine it outlasts any count of frames: past 30 s of frames the
  // clock bounds the wait.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; engine::SceneManager::activeScene() != scenes::MainGame; ++i) {
    // Both limits must be passed before giving up. A fast machine may spend 1800 frames in seconds
    // and goes on waiting; a slow one may need over two minutes but still gets its 1800 frames.
    if (i >= 60 * 30 && std::chrono::steady_clock::now() - start > std::chrono::minutes(2)) break;
    Frames(1);
  }
  if (engine::SceneManager::activeScene() != scenes::MainGame) ADD_FAILURE() << "the main scene never loaded";
  // The tutorial would hold the first run at its hints.
  Modules::gameGuide = "NO";
  Frames(3);
}

// Valid only after a successful Launch, as the main page is dereferenced here.
PageMainGame& MenuGame::Page() const { return *PageMainGame::Main(); }

// Each frame counts as 1/60 s whatever the machine needs for it, so 60 frames are one second of
// game time.
void MenuGame::Frames(int n) { engine::Loop::runFrames(n, 1.f / 60); }

// The condition is tested before the first frame and once more after the last one. If it holds
// already no frame passes, and a change in the final frame still counts.
bool MenuGame::RunUntil(bool (*done)(), int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
  return done();
}

// Press and release go into separate frames, so that the game sees the pointer held before it is
// lifted.
void MenuGame::TapAt(glm::vec2 at) {
  engine::Input::pushPointerDown(at.x, at.y);
  Frames(1);
  engine::Input::pushPointerUp(at.x, at.y);
  Frames(1);
}

// On null the assertion leaves this function only; the test is marked failed and continues. The
// corners are read after the wait because an opening dialog may still move. Opposite corners give
// the middle: (100, 200) and (180, 240) make (140, 220).
void MenuGame::Tap(engine::GameObject* widget) {
  ASSERT_NE(widget, nullptr);
  // As a player would: once the dialog it is on has opened.
  Frames(15);
  const auto corners = widget->getComponent<engine::RectTransform>()->screenCorners();
  TapAt((corners[0] + corners[2]) * 0.5f);
}

void MenuGame::Key(int key) {
  engine::Input::pushKey(static_cast<engine::Key>(key), true);
  Frames(1);
  engine::Input::pushKey(static_cast<engine::Key>(key), false);
  Frames(1);
}

// Returns the first match that is neither a template, nor about to be destroyed, nor hidden by
// itself or a parent. Null therefore stands for "not on screen" and does not tell missing from
// inactive.
engine::GameObject* MenuGame::Shown(const char* name) {
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

// The child may be a path such as "Panel/ButtonHome", starting below the shown parent.
engine::GameObject* MenuGame::ShownIn(const char* parent, const char* child) {
  engine::GameObject* p = Shown(parent);
  if (!p) return nullptr;
  engine::Transform* c = p->transform().find(child);
  return c && c->gameObject().activeInHierarchy() ? &c->gameObject() : nullptr;
}

// A missing object or text gives a marker string, so a comparison fails with a readable message
// instead of a crash.
std::string MenuGame::TextOf(engine::GameObject* o) {
  if (!o) return "<none>";
  auto* text = o->getComponentInChildren<engine::Text>(false);
  return text ? text->text : "<no text>";
}

bool MenuGame::StartRun() {
  Frames(20);  // a dialog closing still covers the menu
  TapAt({240, 420});
  return RunUntil([] { return Modules::statusGame == StatusGame::play; }, 400);
}
