#include "game/content/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "game/content/pending/LoadControllerStandIn.h"
#include "game/content/resources/GameResources.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/Modules.h"

using engine::GameObject;
using engine::Transform;

namespace {

GameObject* make(const char* name, Transform* parent = nullptr, bool active = true) {
  GameObject* o = GameObject::create(name, parent);
  o->setActive(active);
  return o;
}

// A page: its container with the child "MainCamera" that carries the page's
// controller; moving to a page shows the container.
GameObject* makePage(const char* name, bool active) {
  GameObject* page = make(name, nullptr, active);
  make("MainCamera", &page->transform());
  return page;
}

void buildPages() {
  Modules::containMainGame = makePage("containMainGame", true);
  Modules::containHeroConstruct = makePage("containHeroConstruct", false);
  Modules::containAchievement = makePage("containAchievement", false);
  Modules::containShopItem = makePage("containShopItem", false);
  Modules::containHighScore = makePage("containHighScore", false);
  Modules::containOpenBox = makePage("containOpenBox", false);
}

void buildWorldObjects() {
  Transform* game = &Modules::containMainGame->transform();
  make("ParentCam", game);
  Modules::panelFakeCity = make("panelFakeCity", game);
  Modules::parSpeedFly = make("parSpeedFly", game, false);
  Modules::parReborn = make("parReborn", game, false);
  Modules::parSkisCollider = make("parSkisCollider", game, false);
  Modules::itemShoeLeft = make("itemShoeLeft", game, false);
  Modules::itemShoeRight = make("itemShoeRight", game, false);
  Modules::itemMagnet = make("itemMagnet", game, false);
  Modules::itemRocket = make("itemRocket", game, false);
  Modules::itemCable = make("itemCable", game, false);
  make("Directional Light");
}

void buildOverlay() {
  GameObject* canvas = make("Canvas");
  canvas->setLayer(engine::Layers::UI);
  Transform* c = &canvas->transform();
  GameObject* menu = make("containUIMenu", c);
  make("textTapToPlay", &menu->transform());
  GameObject* play = make("containUIPlay", c, false);
  Transform* p = &play->transform();
  make("textCoinPlay", p);
  make("textScorePlay", p);
  make("textXPointPlay", p);
  make("textHighScore", p);
  Modules::containMesItems = make("containMesItems", p);
  Modules::containButtonBuy = make("containButtonBuy", p);
  Modules::containEffectAddPoint = make("containEffectAddPoint", p);
  Modules::panelHighScoreNow = make("panelHighScoreNow", p, false);
  Modules::panelViewEnemy = make("panelViewEnemy", p, false);
  GameObject* guide = make("panelGameGuide", p, false);
  make("TextGuide", &guide->transform());
  make("ArrowGuide", &guide->transform());
  make("IconItemBuy", &guide->transform());
  Modules::panelGameGuide = guide;
  Modules::panelMissions = make("panelMissions", p, false);
  Modules::panelChallenge = make("panelChallenge", p, false);
  Modules::panelBonus = make("panelBonus", c, false);
  Modules::panelCrackGlass = make("panelCrackGlass", c, false);
  Modules::panelBGEffectBonus = make("panelBGEffectBonus", c, false);
  Modules::panelTextEffectBonus = make("panelTextEffectBonus", c, false);
  Modules::panelTextEffectWinLose = make("panelTextEffectWinLose", c, false);
  GameObject* dialogs = make("Dialogs", c);
  Transform* d = &dialogs->transform();
  Modules::mesSaveMeBox = make("mesSaveMeBox", d, false);
  Modules::mesNotEnoughKey = make("mesNotEnoughKey", d, false);
  Modules::bonusFirstBox = make("bonusFirstBox", d, false);
  Modules::parentResultOnline = make("parentResultOnline", d);
  Modules::resultOnlineBox = make("resultOnlineBox", &Modules::parentResultOnline->transform(), false);
}

// Templates the run copies from; kept outside the scene.
void buildTemplates() {
  Modules::panelShowEatItemsLeft = GameObject::createTemplate("panelShowEatItemsLeft");
  Modules::panelShowEatItemsRight = GameObject::createTemplate("panelShowEatItemsRight");
  Modules::panelEffectAddPoint = GameObject::createTemplate("panelEffectAddPoint");
}

}  // namespace

void DefineGameLayers() {
  engine::Layers::define(8, "KVR-Hero");
  engine::Layers::define(9, "KVR-Barrier");
  engine::Layers::define(10, "KVR-Terrain");
  engine::Layers::define(11, "KVR-Night");
}

void BuildLoadingScene() {
  make("LoadingCamera");
  GameObject* canvas = make("Canvas");
  canvas->setLayer(engine::Layers::UI);
  make("LoadingBar", &canvas->transform());
  GameObject* loader = make("Loader");
  loader->addComponent<LoadControllerStandIn>();
}

void BuildMainGameScene() {
  buildPages();
  buildWorldObjects();
  buildOverlay();
  buildTemplates();
  // Filled while inactive, so its creation step sees the full lists.
  GameObject* holder = make("ListResources", nullptr, false);
  FillGameResources(*holder->addComponent<ListResourcesGame>());
  holder->setActive(true);
  Modules::listResources = holder;
}

void RegisterGameScenes() {
  DefineGameLayers();
  ListResourcesGame::SetLanguageSink([](const ListResourcesGame& r) {
    AllLanguages::listIconLang = r.listIconLang;
    AllLanguages::listFontLangA = r.listFontLangA;
    AllLanguages::listFontLangB = r.listFontLangB;
  });
  engine::SceneManager::add(scenes::Loading, &BuildLoadingScene);
  engine::SceneManager::add(scenes::MainGame, &BuildMainGameScene);
}
