#include "game/content/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/content/hero/PowerUpModels.h"
#include "game/content/resources/GameResources.h"
#include "game/content/scenes/GameHooks.h"
#include "game/content/scenes/MainScreen.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/content/screens/BonusRoadFlash.h"
#include "game/content/screens/CollectionPage.h"
#include "game/content/screens/FreeCoinOffer.h"
#include "game/content/screens/GameGuidePanel.h"
#include "game/content/screens/HighScorePage.h"
#include "game/content/screens/MenuDialogs.h"
#include "game/content/screens/MenuScreen.h"
#include "game/content/screens/MysteryBoxPage.h"
#include "game/content/screens/OfferPanels.h"
#include "game/content/screens/OnlineScreens.h"
#include "game/content/screens/ResultsPage.h"
#include "game/content/screens/RunItemPanels.h"
#include "game/content/screens/SaveMeDialogs.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/content/screens/ShopPage.h"
#include "game/content/track/TrackContent.h"
#include "game/content/track/TrackMaterials.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/effects/TextLoading.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/LanguageManager.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsController.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/LoadListEnemy.h"
#include "game/progression/LoadDataGame.h"
#include "game/state/GameLayers.h"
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

// The look of the world the track is built in: a warm late-afternoon sky
// (each theme of the track brings its own, turning slowly overhead), fog
// that swallows the far end of the track and closes in as the hero climbs
// on a flight.
void buildAtmosphere(SceneRefs& refs) {
  auto& rs = engine::RenderSettings::global();
  rs.fog.enabled = true;
  rs.fog.color = engine::Color::rgb255(250, 214, 178);
  rs.fog.start = 70;
  rs.fog.end = 130;
  rs.sky = engine::Material::sky(engine::Color::rgb255(86, 140, 214), engine::Color::rgb255(252, 210, 170),
                                 engine::Color::rgb255(120, 104, 96));
  rs.light.direction = {-0.4f, -0.75f, 0.5f};
  GameObject* look = make("Atmosphere", &Modules::containMainGame->transform());
  auto* fog = look->addComponent<ChangeHeightFog>();
  fog->fogOrigin = {rs.fog.start, rs.fog.end};
  fog->matBGFakeCity = TrackMaterials::Backdrop();
  fog->colorOrigin = TrackMaterials::Backdrop()->color();
  refs.heightFog = fog;
}

void buildMainCamera() {
  engine::Transform* rig = Modules::containMainGame->transform().find("MainCamera");
  GameObject& cam = rig->gameObject();
  cam.tag = "MainCamera";
  cam.transform().setLocalPosition({0, 9, -11});
  cam.transform().setLocalEulerAngles({18, 0, 0});
  auto* camera = cam.addComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->farClipPlane = 260;
  camera->cullingMask = ~(1u << engine::Layers::UI);
}

// A text widget anchored in its parent; the run's counters and captions.
engine::Text* makeText(GameObject* obj, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize,
                       engine::TextAnchor align) {
  obj->addComponent<engine::RectTransform>()->place(anchor, size, offset);
  auto* t = obj->addComponent<engine::Text>();
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = engine::Color::rgb255(255, 255, 255);
  // White over a bright pavement or a lantern-lit sky: a dark rim reads on both.
  t->outlineColor = engine::Color::rgb255(22, 16, 34, 225);
  t->outlineWidth = 1.8f;
  return t;
}

// Streaks rushing past the camera while a flight speeds the world up.
GameObject* BuildSpeedLines(Transform* camera) {
  GameObject* lines = make("parSpeedFly", camera, false);
  lines->transform().setLocalPosition({0, 0, 30});
  lines->transform().setLocalEulerAngles({-90, 0, 0});  // emitting toward the camera
  engine::ParticleSettings s;
  s.looping = true;
  s.duration = 1;
  s.burst = 0;
  s.rate = 70;
  s.lifetime = {0.35f, 0.5f};
  s.speed = {60, 80};
  s.size = {0.06f, 0.1f};
  s.endSize = 1;
  s.coneAngle = 2;
  s.radius = 9;
  s.startColor = engine::Color::rgb255(255, 255, 255, 220);
  s.endColor = {1, 1, 1, 0};
  lines->addComponent<engine::ParticleSystem>(s);
  return lines;
}

// The coin counter: the coin at the right edge, the count just left of it.
engine::Text* makeCoinCounter(Transform* parent) {
  GameObject* icon = make("iconCoinPlay", parent);
  icon->addComponent<engine::RectTransform>()->place({1, 1}, {30, 30}, {-14, -65});
  icon->addComponent<engine::Image>()->sprite = *ScreenSprites::Coin();
  engine::Text* count =
      makeText(make("textCoinPlay", parent), {1, 1}, {200, 40}, {-50, -60}, 28, engine::TextAnchor::MiddleRight);
  count->color = engine::Color::rgb255(255, 226, 120);
  return count;
}

void buildWorldObjects(SceneRefs& refs) {
  Transform* game = &Modules::containMainGame->transform();
  refs.parentCam = make("ParentCam", game);
  Modules::panelFakeCity = make("panelFakeCity", game);
  Modules::parSpeedFly = BuildSpeedLines(Modules::containMainGame->transform().find("MainCamera"));
  Modules::parReborn = make("parReborn", game, false);
  Modules::parSkisCollider = make("parSkisCollider", game, false);
  Modules::itemShoeLeft = PowerUpModels::Shoe(true);
  Modules::itemShoeRight = PowerUpModels::Shoe(false);
  Modules::itemMagnet = PowerUpModels::Magnet();
  Modules::itemRocket = PowerUpModels::Jetpack();
  Modules::itemCable = PowerUpModels::Hoverbike();
  make("Directional Light");
}

void buildOverlay(SceneRefs& refs) {
  GameObject* canvas = make("Canvas");
  canvas->setLayer(engine::Layers::UI);
  canvas->addComponent<engine::Canvas>();
  Transform* c = &canvas->transform();
  GameObject* menu = make("containUIMenu", c);
  refs.containUIMenu = menu;
  menu->addComponent<engine::RectTransform>()->stretch();
  GameObject* play = make("containUIPlay", c, false);
  refs.containUIPlay = play;
  play->addComponent<engine::RectTransform>()->stretch();
  Transform* p = &play->transform();
  Modules::textScorePlay =
      makeText(make("textScorePlay", p), {1, 1}, {220, 44}, {-14, -14}, 32, engine::TextAnchor::UpperRight);
  Modules::textCoinPlay = makeCoinCounter(p);
  Modules::textXPointPlay =
      makeText(make("textXPointPlay", p), {0, 1}, {120, 40}, {14, -14}, 28, engine::TextAnchor::UpperLeft);
  Modules::textHighScore =
      makeText(make("textHighScore", p), {0.5f, 1}, {300, 36}, {0, -70}, 22, engine::TextAnchor::MiddleCenter);
  BuildRunItemPanels(p);
  Modules::containEffectAddPoint = make("containEffectAddPoint", p);
  Modules::panelHighScoreNow = make("panelHighScoreNow", p, false);
  Modules::panelViewEnemy = make("panelViewEnemy", p, false);
  Modules::panelGameGuide = BuildGameGuidePanel(p);
  Modules::panelMissions = make("panelMissions", p, false);
  Modules::panelChallenge = make("panelChallenge", p, false);
  Modules::panelBonus = make("panelBonus", c, false);
  OfferPanels::Mission(*Modules::panelMissions);
  OfferPanels::Challenge(*Modules::panelChallenge);
  OfferPanels::Bonus(*Modules::panelBonus);
  Modules::panelCrackGlass = make("panelCrackGlass", c, false);
  Modules::panelBGEffectBonus = BuildBonusRoadFlash(c);
  Modules::panelTextEffectBonus = make("panelTextEffectBonus", c, false);
  Modules::panelTextEffectWinLose = make("panelTextEffectWinLose", c, false);
  GameObject* dialogs = make("Dialogs", c);
  refs.dialogs = dialogs;
  Transform* d = &dialogs->transform();
  Modules::mesSaveMeBox = make("mesSaveMeBox", d, false);
  Modules::mesNotEnoughKey = make("mesNotEnoughKey", d, false);
  const SaveMeDialogRefs saveMe = BuildSaveMeDialogs(*dialogs);
  refs.textNeedKeys = saveMe.need;
  refs.textTotalKeySave = saveMe.owned;
  refs.buttonGiveUp = saveMe.giveUp;
  Modules::bonusFirstBox = make("bonusFirstBox", d, false);
  Modules::parentResultOnline = make("parentResultOnline", d);
  Modules::resultOnlineBox = make("resultOnlineBox", &Modules::parentResultOnline->transform(), false);
}

// The menu, the run's display and the dialogs, wired to the main page.
void buildScreens(SceneRefs& refs, GameObject& mainCamera) {
  auto* page = mainCamera.getComponent<PageMainGame>();
  if (!page) return;
  BuildMenuOverlay(*refs.containUIMenu, *page);
  BuildRunOverlay(*refs.containUIPlay, *page);
  Transform* d = &refs.dialogs->transform();
  BuildPauseDialogs(d, *page);
  // The bend's holder is made with the track, beside the camera.
  Transform* curved = Modules::containMainGame->transform().find("CurvedWorld");
  BuildSettingsDialogs(d, *page, curved ? &curved->gameObject() : nullptr);
  BuildOfferDialogs(d, *page);
  BuildOnlineDialogs(d, *page);
  BuildRaceRunScreens();
  Modules::panelEffectAddPoint = BuildAddPointTemplate();
}

}  // namespace

// "Loading" and its counting dots just over the bar, in the player's language.
static TextLoading* buildLoadingText(Transform* canvas) {
  GameObject* o = make("TextLoading", canvas);
  o->setLayer(engine::Layers::UI);
  engine::Text* text = makeText(o, {0.5f, 0.22f}, {360, 48}, {0, 50}, 30, engine::TextAnchor::MiddleCenter);
  auto* dots = o->addComponent<TextLoading>();
  dots->textLoading = text;
  dots->CallStart();
  return dots;
}

void BuildLoadingScene() {
  // The save is loaded here, before the main scene: its hooks too.
  InstallGameHooks();
  AdAndroidMessage::Create();
  make("LoadingCamera");
  GameObject* canvas = make("Canvas");
  canvas->setLayer(engine::Layers::UI);
  GameObject* bar = make("LoadingBar", &canvas->transform());
  TextLoading* word = buildLoadingText(&canvas->transform());  // under the cover that closes over the bar at the end
  // Decides once per launch between the Chinese and English widget texts.
  make("LanguageManager")->addComponent<LanguageManager>();
  GameObject* loader = make("Loader");
  loader->addComponent<LoadDataGame>();
  // The save just read has chosen the player's language: the word shows in it.
  word->CallStart();
  TrackContent::BuildLoading(*loader, bar);
}

// A stumble or a puddle slows the world to this share of its speed for a
// moment; it must never stop it.
constexpr float kSpeedAfterStumble = 0.6f;

void BuildMainGameScene(const TrackData* track) {
  // The typed hooks for calls up the module graph are installed here, once,
  // before any component of the scene is created.
  InstallGameHooks();
  Modules::speedSlowCollider = kSpeedAfterStumble;
  // Kept from the loading scene; this one makes it when the game starts here.
  AdAndroidMessage::Create();
  SceneRefs& refs = SceneRefs::Main();
  refs = {};
  buildPages();
  const ResultsPageRefs results = BuildResultsPage(*Modules::containAchievement);
  BuildShopPage(*Modules::containShopItem);
  BuildMysteryBoxPage(*Modules::containOpenBox);
  BuildHighScorePage(*Modules::containHighScore);
  BuildCollectionPage(*Modules::containHeroConstruct);
  BuildFreeCoinOffer();
  refs.buttonPlayAgain = results.play;
  refs.buttonShop = results.shop;
  buildAtmosphere(refs);
  buildMainCamera();
  buildWorldObjects(refs);
  buildOverlay(refs);
  GameObject& mainCamera = Modules::containMainGame->transform().find("MainCamera")->gameObject();
  BuildMainScreen(refs, &mainCamera);
  if (track)
    TrackContent::BuildTrack(mainCamera, *track);
  else
    TrackContent::BuildTrack(mainCamera);
  TrackContent::AttachMagnetSources();
  buildScreens(refs, mainCamera);
  // Filled while inactive, so its creation step sees the full lists.
  GameObject* holder = make("ListResources", nullptr, false);
  FillGameResources(*holder->addComponent<ListResourcesGame>());
  holder->addComponent<LoadListEnemy>();
  holder->setActive(true);
  Modules::listResources = holder;
  make("CountryPlayer")->addComponent<GetCountryPlayer>();
  GameObject* offers = make("OfferDialogs");
  auto* missions = offers->addComponent<MissionsController>();
  auto* challenge = offers->addComponent<ChallengeController>();
  if (auto* page = mainCamera.getComponent<PageMainGame>(); page && refs.dialogs)
    BuildMissionDialogs(&refs.dialogs->transform(), *page, *missions, *challenge);
}

void RegisterGameScenes() {
  DefineGameLayers();
  ListResourcesGame::SetLanguageSink([](const ListResourcesGame& r) {
    AllLanguages::listIconLang = r.listIconLang;
    AllLanguages::listFontLangA = r.listFontLangA;
    AllLanguages::listFontLangB = r.listFontLangB;
  });
  engine::SceneManager::add(scenes::Loading, &BuildLoadingScene);
  engine::SceneManager::add(scenes::MainGame, [] { BuildMainGameScene(); });
}
