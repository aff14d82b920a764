/*
 * Starts, advances and tears down a headless game for the tests. Each start method sets the level
 * data pointer, resets and prepares the process, then loads a scene; the frames are run by the
 * caller or by the waiting loops here. Hero and Track look their objects up anew on each call, and
 * Stop puts the process back.
 */
#include "TrackGame.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/content/scenes/GameScenes.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/content/track/TrackContent.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"
#include "tests/support/ResetProcess.h"

namespace {

// Borrowed, not owned. It is a global because the scene builder is registered as a bare function
// and can't carry the data itself.
const TrackData* g_data = nullptr;

engine::GameObject* MainCamera() {
  if (!Modules::containMainGame) return nullptr;
  engine::Transform* t = Modules::containMainGame->transform().find("MainCamera");
  return t ? &t->gameObject() : nullptr;
}

// The main scene as the game builds it, streaming the test's own level data
// when it brought some.
void BuildMainGameOnTrack() { BuildMainGameScene(g_data); }

// The reset comes first so that it can't undo the platform, seed and flags set after it.
void Prepare(std::uint64_t seed) {
  tramble::testing::ResetProcess();
  engine::platform::Platform::install(std::make_unique<engine::platform::Platform>(""));
  engine::Application::setHeadless(true);
  engine::Random::seed(seed);
  Modules::autoTapPlay = true;  // no one taps: the first run starts at once
  RegisterGameScenes();
  // Registered after the game's own scenes, under the MainGame name, so that loading it goes
  // through `g_data`.
  engine::SceneManager::add(scenes::MainGame, &BuildMainGameOnTrack);
}

}  // namespace

void TrackGame::StartWithLoading(std::uint64_t seed) {
  g_data = nullptr;
  Prepare(seed);
  engine::SceneManager::loadScene(scenes::Loading);
  // Gives up silently after 1800 frames, so callers check the active scene or wait for play
  // themselves.
  for (int i = 0; i < 60 * 30 && engine::SceneManager::activeScene() != scenes::MainGame; ++i)
    engine::Loop::runFrame(1.f / 60);
}

void TrackGame::StartLoadingOnly(std::uint64_t seed, std::optional<engine::platform::SystemLanguage> language) {
  g_data = nullptr;
  Prepare(seed);
  // Has to follow Prepare, which installs a new platform, and precede the load, so the first frame
  // already sees the language.
  if (language) engine::platform::Platform::current().device().setSystemLanguage(*language);
  engine::SceneManager::loadScene(scenes::Loading);
  engine::Loop::runFrame(1.f / 60);
}

void TrackGame::StartOn(const TrackData& data, std::uint64_t seed) {
  g_data = &data;
  Prepare(seed);
  Modules::gameGuide = "NO";
  engine::SceneManager::loadScene(scenes::MainGame);
}

bool TrackGame::RunUntilPlay(int maxFrames) {
  for (int i = 0; i < maxFrames && Modules::statusGame != StatusGame::play; ++i) engine::Loop::runFrame(1.f / 60);
  // False means the frames ran out first; the default 1200 are 20 seconds.
  return Modules::statusGame == StatusGame::play;
}

HeroController* TrackGame::Hero() {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

TerrainController* TrackGame::Track() {
  engine::GameObject* camera = MainCamera();
  return camera ? camera->getComponent<TerrainController>() : nullptr;
}

void TrackGame::Stop() {
  tramble::testing::ResetProcess();
  engine::Application::setHeadless(false);
  g_data = nullptr;
}
