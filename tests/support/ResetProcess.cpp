/*
 * Returns shared process state to its starting values between tests. One helper covers the engine
 * and the other the game's own statics, both working in place. State that no call here reaches
 * keeps its value from one test to the next.
 */
#include "tests/support/ResetProcess.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Hook.h"
#include "engine/core/Layers.h"
#include "engine/core/MissedMessages.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Ui.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/ListResourcesGame.h"
#include "tests/support/ModulesTesting.h"

namespace tramble::testing {
namespace {

void ResetEngine() {
  // Destroys every object, so the static "current" slots (handles into the
  // world) read empty; also resets time, scenes and each module's own part.
  engine::World::reset();
  // The fixed seed makes each test start from the same random state, whatever ran before it.
  engine::Random::seed(12345);
  engine::Settings::restoreDefaults();
  engine::Input::reset();
  engine::Layers::reset();
  engine::Audio::close();
  engine::Ui::setLanguage(engine::Language::English);
  // Assigning a whole new object also covers fields added later, through their default
  // initialisers.
  engine::RenderSettings::global() = engine::RenderSettings{};
  engine::PhysicsWorld::current().reset();
  engine::platform::Platform::install(nullptr);
  engine::platform::HostBridge::install(nullptr);
  engine::Application::resetQuit();
  engine::HookRegistry::clearAll();
  engine::HookRegistry::forgetLogged();
  engine::MissedMessages::forget();
}

void ResetGame() {
  ModulesTesting::RestoreDefaults();
  ListResourcesGame::SetLanguageSink({});
  // Overwrites each slot but keeps the size, while the three lists below end up empty.
  AllLanguages::listSupport.fill(true);
  AllLanguages::listIconLang.clear();
  AllLanguages::listFontLangA.clear();
  AllLanguages::listFontLangB.clear();
  SaveLoadData::khoaBiMat = std::string(SaveLoadData::builtInKey);
  SaveLoadData::banKyTu = SaveLoadData::TableFrom(SaveLoadData::builtInTable);
}

}  // namespace

void ResetProcess() {
  // Engine first: anything that object teardown writes into the game statics is then overwritten
  // by ResetGame.
  ResetEngine();
  ResetGame();
}

}  // namespace tramble::testing
