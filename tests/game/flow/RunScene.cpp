/*
 * Builds the game's main scene in code and plays it with simulated touches, one frame at a time.
 * SetUp prepares the layers, and a test then calls Build, which fills the shared Modules
 * containers, wires the screens to the page controller and runs a first frame. After that, taps
 * and swipes go into the input queue, each followed by a frame, and RunUntil steps the loop until
 * a condition holds. Tests find widgets with Shown and press them with Tap. Build has to come
 * before any of these, as they work on the scene it makes.
 */
#include "RunScene.h"

#include <functional>

#include "TestTrack.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "engine/core/MissedMessages.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/scenes/GameHooks.h"
#include "game/content/scenes/MainScreen.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/content/screens/CollectionPage.h"
#include "game/content/screens/FreeCoinOffer.h"
#include "game/content/screens/HighScorePage.h"
#include "game/content/screens/MenuScreen.h"
#include "game/content/screens/MysteryBoxPage.h"
#include "game/content/screens/ResultsPage.h"
#include "game/content/screens/RunItemPanels.h"
#include "game/content/screens/SaveMeDialogs.h"
#include "game/content/screens/ShopPage.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/state/GameLayers.h"
#include "game/state/Modules.h"

void RunScene::SetUp() {
  EngineTest::SetUp();
  DefineGameLayers();
  // Set for every test before its scene is built, so a test that wants another value has to change
  // it after SetUp.
  Modules::gameGuide = "NO";
}

void RunScene::TearDown() {
  EngineTest::TearDown();
  // Headless mode and screen size are global settings that outlive the scene, so they go back to
  // the defaults for whichever test comes next.
  engine::Application::setHeadless(false);
  engine::Input::setScreenSize(480, 800);
}

// A page container with its "MainCamera", hidden as pages start.
static engine::GameObject* Page(const char* name) {
  engine::GameObject* container = engine::GameObject::create(name);
  engine::GameObject::create("MainCamera", &container->transform());
  container->setActive(false);
  return container;
}

// The order matters: the page containers exist before their builders fill them, and the references
// to menu, play area and dialog texts are complete before the main screen takes them. The menu
// overlay comes last because it needs the page controller found on the finished camera.
void RunScene::Build(int width, int height, bool headless) {
  engine::Input::setScreenSize(width, height);
  engine::Application::setHeadless(headless);
  InstallGameHooks();
  Modules::containMainGame = engine::GameObject::create("containMainGame");
  engine::GameObject* canvas = engine::GameObject::create("Canvas");
  canvas->addComponent<engine::Canvas>();
  SceneRefs refs;
  refs.containUIMenu = engine::GameObject::create("containUIMenu", &canvas->transform());
  refs.containUIPlay = engine::GameObject::create("containUIPlay", &canvas->transform());
  refs.containUIPlay->setActive(false);
  BuildRunItemPanels(&refs.containUIPlay->transform());
  const SaveMeDialogRefs dialogs = BuildSaveMeDialogs(*engine::GameObject::create("Dialogs", &canvas->transform()));
  refs.textNeedKeys = dialogs.need;
  refs.textTotalKeySave = dialogs.owned;
  Modules::containAchievement = Page("containAchievement");
  Modules::containOpenBox = Page("containOpenBox");
  Modules::containShopItem = Page("containShopItem");
  Modules::containHighScore = Page("containHighScore");
  Modules::containHeroConstruct = Page("containHeroConstruct");
  BuildResultsPage(*Modules::containAchievement);
  BuildShopPage(*Modules::containShopItem);
  BuildMysteryBoxPage(*Modules::containOpenBox);
  BuildHighScorePage(*Modules::containHighScore);
  BuildCollectionPage(*Modules::containHeroConstruct);
  BuildFreeCoinOffer();
  BuildTestTrack(&Modules::containMainGame->transform());
  engine::GameObject* cam =
      BuildMainScreen(refs, engine::GameObject::create("MainCamera", &Modules::containMainGame->transform()));
  if (headless) Modules::autoTapPlay = true;
  page = cam->getComponent<PageMainGame>();
  BuildMenuOverlay(*refs.containUIMenu, *page);
  camera = cam->getComponent<CameraController>();
  // One frame passes so that the new objects are running before the test acts on them.
  Frames(1);
}

// Null until a hero exists; HeroPos below makes no such check and needs one in the scene.
HeroController* RunScene::Hero() const {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

glm::vec3 RunScene::HeroPos() const { return Modules::mainCharacter->transform().position(); }

void RunScene::Frames(int n) { engine::Loop::runFrames(n, kFrame); }

// The condition is tested before each frame, so one that already holds costs no time, and once
// more after the last frame, so a change made by that frame still counts.
bool RunScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frames(1);
  }
  return done();
}

bool RunScene::TapToPlay() {
  glm::ivec2 s = engine::Input::screenSize();
  glm::vec2 centre{s.x / 2.f, s.y / 2.f};
  Press(centre);
  Release(centre);
  // Playing does not begin on the tap itself, so up to five seconds are allowed for it; false
  // means the run never started.
  return RunUntil([] { return Modules::statusGame == StatusGame::play; }, 300);
}

// A frame after each pointer event keeps a press and its release from arriving in the same frame.
void RunScene::Press(glm::vec2 at) {
  engine::Input::pushPointerDown(at.x, at.y);
  Frames(1);
}

void RunScene::MoveTo(glm::vec2 at) {
  engine::Input::pushPointerMove(at.x, at.y);
  Frames(1);
}

void RunScene::Release(glm::vec2 at) {
  engine::Input::pushPointerUp(at.x, at.y);
  Frames(1);
}

void RunScene::Swipe(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  // Moves by equal shares and ends exactly on the target: from x 0 to 300 in three steps it visits
  // 100, 200 and 300. With the press and the release that makes five frames.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / steps));
  Release(to);
}

void RunScene::Tap(engine::GameObject* widget) {
  ASSERT_NE(widget, nullptr);
  Frames(1);  // laid out as it shows
  const auto corners = widget->getComponent<engine::RectTransform>()->screenCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the middle: (140, 360) and (340,
  // 440) give (240, 400).
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  Press(centre);
  Release(centre);
}

engine::GameObject* RunScene::Shown(const char* name) {
  // Goes through the objects in the world's order and takes the first match. Templates and objects
  // about to be destroyed are passed over, so a closed dialog does not count as shown. The world
  // keeps ownership, so the pointer is good only while the object lives.
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}
