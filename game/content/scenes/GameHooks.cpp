#include "game/content/scenes/GameHooks.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdShow.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/BridgeUpHooks.h"
#include "game/bridge/ChannelDescription.h"
#include "game/content/screens/RunItemPanels.h"
#include "game/flow/ButtonItemBuy.h"
#include "game/flow/MainScreenHooks.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/Toast.h"
#include "game/hero/ClearAround.h"
#include "game/hero/HeroController.h"
#include "game/hero/RunUpHooks.h"
#include "game/hero/SkisController.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsChallenge.h"
#include "game/missions/MissionsController.h"
#include "game/missions/MissionsUpHooks.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/RankingBoard.h"
#include "game/progression/BridgeHooks.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"
#include "game/progression/PageShopItems.h"
#include "game/progression/SaveDataLoader.h"
#include "game/progression/ScoreListHooks.h"
#include "game/race/MessageNetwork.h"
#include "game/race/NetworkMagnager.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"
#include "game/track/TrackUpHooks.h"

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
// The rival panel at run start waits for the rivals fetched on
// "ListResources" at the run reset.
void installOnline() {
  SaveDataLoader::countryCodeOf.fill(&GetCountryPlayer::ToCountryCode);
  MainScreenHooks::checkAvatarEnemy.fill([] {
    // A race shows the opponent instead of the rivals, whether or not their lists came.
    if (Modules::startViewOnline) {
      if (engine::GameObject* view = Modules::panelViewEnemy.get()) view->setActive(true);
      return;
    }
    engine::GameObject* holder = Modules::listResources.get();
    if (auto* rivals = holder ? holder->getComponent<LoadListEnemy>() : nullptr) rivals->StartRivalPanel();
  });
  ScoreListHooks::postScoreWorld.fill([](engine::GameObject& page, engine::Ref<engine::GameObject> loading) {
    auto* board = page.getComponent<RankingBoard>();
    if (!board) board = page.addComponent<RankingBoard>();
    board->loading = loading;
    board->PostScoreWorld();
  });
}

// The day's mission and challenge: refreshed (and asked for) at every return
// to the menu, parsed at every run reset, counted as the hero picks tokens up.
void installMissions() {
  LifecycleHooks::resetMissions.fill(&MissionsChallenge::ResetMissions);
  LifecycleHooks::resetChallenge.fill(&MissionsChallenge::ResetChallenge);
  RunUpHooks::updateValueMissions.fill(&MissionsChallenge::UpdateValueMissions);
  RunUpHooks::updateValueChallenge.fill(&MissionsChallenge::UpdateValueChallenge);
  RunUpHooks::bonusMissionsChallenge.fill(
      [](int kind, int amount) { MissionsChallenge::BonusMissionsChallenge(kind, "", amount); });
  MainScreenHooks::showMissionDialogs.fill([] {
    if (MissionsController* missions = MissionsController::current.get()) missions->StartShowMessage(false);
    if (ChallengeController* challenge = ChallengeController::current.get()) challenge->StartShowMessage(false);
  });
  // Opening a dialog: its captions, and one more ask when it has nothing to show.
  MainScreenHooks::missionsLanguage.fill([] {
    if (MissionsController* missions = MissionsController::current.get()) {
      missions->UpdateLanguage();
      missions->AskAgainIfEmpty();
    }
  });
  MainScreenHooks::challengeLanguage.fill([] {
    if (ChallengeController* challenge = ChallengeController::current.get()) {
      challenge->UpdateLanguage();
      challenge->AskAgainIfEmpty();
    }
  });
  MissionsUpHooks::reCreateButtonItemBuys.fill([] {
    if (engine::GameObject* buttons = Modules::containButtonBuy.get())
      for (engine::Transform* child : buttons->transform().children()) engine::Destroy(&child->gameObject());
    MainScreenHooks::createButtonItemBuys();
  });
}

// The run's item buttons: made at the start of each run, known by their code.
void installItemButtons() {
  MainScreenHooks::createButtonItemBuys.fill(&CreateButtonItemBuys);
  LifecycleHooks::itemButtonCode.fill([](const engine::GameObject& button) -> std::string {
    const auto* item = button.getComponent<ButtonItemBuy>();
    return item ? item->codeItem : std::string();
  });
}

// The race manager sits on the online dialog's object; without one there is no race to end.
void installRace() {
  RunUpHooks::resetRoom.fill([] {
    if (NetworkMagnager* race = NetworkMagnager::Current()) race->ResetRoom();
  });
  RunUpHooks::cancelRoom.fill([] {
    if (NetworkMagnager* race = NetworkMagnager::Current()) race->CancelRoom();
  });
  MainScreenHooks::openNetwork.fill([] {
    if (MessageNetwork* dialog = MessageNetwork::Current()) dialog->StartShowMessage();
  });
}

// The advertising moments and rewarded videos go to the host application;
// where no host shows a toast, the game's own does.
void installBridge() {
  LifecycleHooks::adCom.fill(&AdShow::AdCom);
  BridgeHooks::adLoad.fill(&AdShow::AdLoad);
  BridgeHooks::adHome.fill(&AdShow::AdHome);
  TrackUpHooks::adLoadEnd.fill(&AdShow::AdLoadEnd);
  RunUpHooks::adWin.fill(&AdShow::AdWin);
  BridgeHooks::video.fill([](const std::string& parameter, const std::function<void(bool)>& done) {
    return AdvertisingSystem::Video(parameter, done);
  });
  BridgeHooks::testVideo.fill([](const std::string& parameter, const std::function<void(bool)>& done) {
    return AdvertisingSystem::Video(parameter, done, /*test=*/true);
  });
  BridgeHooks::toast.fill(&AdvertisingSystem::Toast);
  BridgeHooks::alert.fill(&AdvertisingSystem::Alert);
  BridgeUpHooks::ownToast.fill(&Toast::Show);
  BridgeUpHooks::updateKeys.fill([] {
    if (PageMainGame* page = PageMainGame::Main()) page->UpdateKeys();
  });
  BridgeUpHooks::updateShopCoinKey.fill([] {
    if (!Modules::containShopItem || !Modules::containShopItem->activeInHierarchy()) return;
    if (engine::GameObject* cam = Modules::GetChildGameObject(Modules::containShopItem.get(), "MainCamera"))
      if (auto* shop = cam->getComponent<PageShopItems>()) {
        shop->UpdateCoins();
        shop->UpdateKeys();
      }
  });
}

void installMainScreen() {
  MainScreenHooks::adPause.fill(&AdShow::AdPause);
  MainScreenHooks::adQuit.fill(&AdShow::AdQuit);
  // The channel the receiver last heard of (it asks the host at start), so
  // the back key's exit box never waits on a host that does not answer.
  MainScreenHooks::channelName.fill([] {
    const AdAndroidMessage* receiver = AdAndroidMessage::Instance();
    return std::string(ChannelDescription::NameOf(receiver ? receiver->initChannel : Channel::Null));
  });
  MainScreenHooks::testVideo.fill([](const std::string& parameter, const std::function<void(bool)>& done) {
    return BridgeHooks::testVideo(parameter, done);
  });
  MainScreenHooks::openShopPage.fill([] { PageMoves::Open(Modules::containMainGame, Modules::containShopItem); });
  MainScreenHooks::openHeroPage.fill([] { PageMoves::Open(Modules::containMainGame, Modules::containHeroConstruct); });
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
  installMissions();
  installBridge();
  installItemButtons();
  installRace();
  installMainScreen();
}
