#include "game/content/scenes/GameHooks.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/content/screens/RunItemPanels.h"
#include "game/flow/ButtonItemBuy.h"
#include "game/flow/MainScreenHooks.h"
#include "game/hero/RunUpHooks.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/Toast.h"
#include "game/hero/ClearAround.h"
#include "game/flow/MainScreenHooks.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/online/GetCountryPlayer.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveDataLoader.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"

namespace {

HeroController* hero() {
  engine::GameObject* obj = Modules::mainCharacter.get();
  return obj ? obj->getComponent<HeroController>() : nullptr;
}

// The track controller sits on the main camera, next to the main page.
std::optional<LifecycleHooks::Resume> trackResumePoint() {
  PageMainGame* page = PageMainGame::Main();
  auto* terrain = page ? page->gameObject().getComponent<TerrainController>() : nullptr;
  if (!terrain) return std::nullopt;
  return LifecycleHooks::Resume{terrain->GetPointRunTerrain(), terrain->listCodeTerrain};
}

void installSaveStore() {
  LifecycleHooks::saveKey.fill(&ModulesSave::SaveKey);
  LifecycleHooks::saveCoin.fill(&ModulesSave::SaveCoin);
  LifecycleHooks::saveScore.fill(&ModulesSave::SaveScore);
  LifecycleHooks::saveResumePoint.fill([] {
    ModulesSave::SaveIndexTypeTerrain();
    ModulesSave::SaveIndexRunTerrain();
    ModulesSave::SavePointRunTerrain();
    ModulesSave::SavePointHeroTerrain();
    ModulesSave::SaveCodeRunTerrain();
  });
}

void installRun() {
  LifecycleHooks::getPointRunTerrain.fill(&trackResumePoint);
  LifecycleHooks::resetHighItems.fill([] {
    if (HighItemsController* items = HighItemsController::Find()) items->ResetAllItems();
  });
  LifecycleHooks::resetItemUse.fill([] {
    if (HeroController* h = hero()) h->ResetItemUse();
  });
  LifecycleHooks::restartHero.fill([] {
    if (HeroController* h = hero()) h->ReStart();
  });
  LifecycleHooks::clearAround.fill(&ClearAround::Around);
  LifecycleHooks::restartChaser.fill([](bool firstStart) {
    if (EnemyController* chaser = EnemyController::Current()) chaser->ReStart(firstStart);
  });
}

// The save load's first language choice maps the device language through
// the score service's country table.
void installOnline() { SaveDataLoader::countryCodeOf.fill(&GetCountryPlayer::ToCountryCode); }

// The run's item buttons: made at the start of each run, known by their code.
void installItemButtons() {
  MainScreenHooks::createButtonItemBuys.fill(&CreateButtonItemBuys);
  LifecycleHooks::itemButtonCode.fill([](const engine::GameObject& button) -> std::string {
    const auto* item = button.getComponent<ButtonItemBuy>();
    return item ? item->codeItem : std::string();
  });
}

// Until the host bridge exists its toast is the game's own, and quitting
// ends the application directly.
void installBridge() {
  BridgeHooks::toast.fill(&Toast::Show);
  MainScreenHooks::adQuit.fill(&engine::Application::quit);
}

void installMainScreen() {
  RunUpHooks::showMissionsChallenge.fill([] {
    if (PageMainGame* page = PageMainGame::Main()) page->ShowMissionsChallenge();
  });
  MainScreenHooks::pauseGame.fill([] {
    if (PageMainGame* page = PageMainGame::Main()) page->ButtonPauseGameClick();
  });
  RunUpHooks::buttonStopRecord.fill([] {
    if (PageMainGame* page = PageMainGame::Main()) page->ButtonStopRecord();
  });
}

}  // namespace

void InstallGameHooks() {
  installSaveStore();
  installRun();
  installOnline();
  installBridge();
  installItemButtons();
  installMainScreen();
}
