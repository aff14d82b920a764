#include "game/content/scenes/MainScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputArea.h"
#include "game/content/chaser/ChaserConductor.h"
#include "game/content/hero/HeroLooks.h"
#include "game/content/hero/HeroMax.h"
#include "game/content/hero/HoverboardModel.h"
#include "game/content/scenes/CameraViewClips.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/flow/DesktopKeys.h"
#include "game/flow/PadControls.h"
#include "game/flow/PageConstructHero.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/CameraController.h"
#include "game/race/NetworkMagnager.h"
#include "game/race/SendViewEnemyNew.h"
#include "game/state/Modules.h"

using engine::GameObject;

namespace {
void registerOnce(std::vector<ObjectRef>& list, GameObject* entry) {
  for (const ObjectRef& e : list)
    if (e.get() == entry) return;
  list.emplace_back(entry);
}

// The heroes and boards on offer; the magnet sources go onto the boards listed here.
void registerTemplates() {
  registerOnce(Modules::listHeroUse, BuildHeroMaxTemplate());
  for (const HeroLook& look : HeroLooks::All()) registerOnce(Modules::listHeroUse, HeroLooks::Build(look));
  for (const BoardLook& look : BoardLooks()) registerOnce(Modules::listSkisUse, BuildHoverboard(look));
  // A choice stored by another version must not leave the runner without a hero.
  PageConstructHero::ForgetUnknownCodes();
}

GameObject* cameraObject(GameObject* given) {
  if (given) return given;
  GameObject* cam = GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  return cam;
}

void addFollower(GameObject& cam) {
  auto* follow = cam.addComponent<CameraController>();
  follow->originPoint = CameraViewClips::Run().point;
  follow->originAngle = CameraViewClips::Run().angle;
  follow->timeFollow = 0.15f;
  auto* animator = cam.getComponent<engine::Animator>();
  if (!animator) animator = cam.addComponent<engine::Animator>();
  CameraViewClips::AddStates(*animator);
  animator->setKeepStateOnDisable(false);
}

// The lowest canvas, so every button and dialog above it keeps its presses.
void addInputArea(PageMainGame& page) {
  GameObject* canvas = GameObject::create("HeroInputCanvas");
  canvas->setLayer(engine::Layers::UI);
  canvas->addComponent<engine::Canvas>()->sortOrder = -100;
  GameObject* area = GameObject::create("InputArea", &canvas->transform());
  area->setLayer(engine::Layers::UI);
  auto* input = area->addComponent<engine::InputArea>();
  input->onPress.addMethod(&page, "InputButtonDown");
  input->onHold.addMethod(&page, "InputButtonStay");
  input->onRelease.addMethod(&page, "InputButtonUp");
}

// The race manager and the small camera whose 60 x 80 picture is the
// opponent's live view of this run (drawn only during a race).
void addRace(GameObject& cam) {
  GameObject* live = GameObject::create("CameraRender", &cam.transform());
  auto* camera = live->addComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->depth = -1;
  camera->targetTexture =
      std::make_shared<engine::RenderTarget>(NetworkMagnager::widthImage, NetworkMagnager::heighImage, "LiveView");
  auto* view = live->addComponent<SendViewEnemyNew>();
  view->myRender = camera->targetTexture;
  live->setActive(false);
  auto* race = GameObject::create("NetworkManager")->addComponent<NetworkMagnager>();
  race->cameraRender = live;
  race->syncWrite = live;
}

}  // namespace

GameObject* BuildMainScreen(const SceneRefs& refs, GameObject* mainCamera) {
  registerTemplates();

  GameObject* cam = cameraObject(mainCamera);
  if (!cam->getComponent<engine::Camera>()) cam->addComponent<engine::Camera>()->fieldOfView = 60;
  addFollower(*cam);
  cam->addComponent<DesktopKeys>();
  cam->addComponent<PadControls>();
  // Created last: its creation applies the sensitivity, its first frame resets the game.
  auto* page = cam->addComponent<PageMainGame>();
  page->containUIMenu = refs.containUIMenu;
  page->containUIPlay = refs.containUIPlay;
  page->parentCam = refs.parentCam;
  page->enemyLeft = BuildChaserTemplate();
  // Beside and behind Max on the menu, whistle ready.
  page->pointStartEnemyLeft = {-2.2f, 0, -2};
  page->textNeedKeys = refs.textNeedKeys;
  page->textTotalKeySave = refs.textTotalKeySave;
  addInputArea(*page);
  addRace(*cam);
  return cam;
}
