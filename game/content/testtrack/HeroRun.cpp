/*
 * Sets up a playable run around a camera: it registers the hero, puts the follower, controls and
 * page on the camera, and connects the page to the interface. The page's panels and texts are
 * looked up by object name, so they must be in the world before BuildHeroRun() is called, or those
 * references stay empty. Presses then go from an input area to the page and the menu tap.
 */
#include "game/content/testtrack/HeroRun.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Text.h"
#include "game/content/chaser/ChaserConductor.h"
#include "game/content/hero/HeroMax.h"
#include "game/content/testtrack/CameraViewClips.h"
#include "game/content/testtrack/TestTrack.h"
#include "game/flow/DesktopKeys.h"
#include "game/flow/PadControls.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/pending/MenuTap.h"
#include "game/hero/CameraController.h"
#include "game/state/Modules.h"

using engine::GameObject;

namespace {
void registerHero() {
  // The check is by pointer, so setting up another run with the same template does not list the
  // hero twice.
  GameObject* max = BuildHeroMaxTemplate();
  for (const ObjectRef& h : Modules::listHeroUse)
    if (h.get() == max) return;
  Modules::listHeroUse.emplace_back(max);
}

GameObject* cameraObject(GameObject* given) {
  // A camera passed in keeps its own name and tag.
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
  // An animator already on the camera is reused and gains the view states.
  if (!animator) animator = cam.addComponent<engine::Animator>();
  CameraViewClips::AddStates(*animator);
  animator->setKeepStateOnDisable(false);
}

// The lowest canvas, so every button and dialog above it keeps its presses.
void addInputArea(PageMainGame& page, MenuTap& tap) {
  GameObject* canvas = GameObject::create("HeroInputCanvas");
  canvas->setLayer(engine::Layers::UI);
  canvas->addComponent<engine::Canvas>()->sortOrder = -100;
  GameObject* area = GameObject::create("InputArea", &canvas->transform());
  area->setLayer(engine::Layers::UI);
  auto* input = area->addComponent<engine::InputArea>();
  // A press goes to both the page and the menu tap, while hold and release go to the page alone.
  // Handlers are bound by name, so renaming one means changing its string here.
  input->onPress.addMethod(&page, "InputButtonDown");
  input->onPress.addMethod(&tap, "Press");
  input->onHold.addMethod(&page, "InputButtonStay");
  input->onRelease.addMethod(&page, "InputButtonUp");
}

// The overlays start hidden, so they are looked up among inactive objects too.
ObjectRef named(const char* name) {
  // Templates and objects about to be destroyed may carry the same name, so they are passed over;
  // the first match wins.
  for (const auto& o : engine::World::current().objects())
    if (!o->isTemplate() && !o->isPendingDestroy() && o->name() == name) return ObjectRef(o.get());
  return {};
}

TextRef namedText(const char* name) {
  // A missing object gives an empty reference, so the lookup itself does not fail.
  ObjectRef o = named(name);
  return o ? TextRef(o->getComponent<engine::Text>()) : TextRef();
}
}  // namespace

// Meant to run once per camera: apart from the Camera and Animator, components are added without
// looking for earlier ones.
GameObject* BuildHeroRun(GameObject* mainCamera) {
  registerHero();

  GameObject* cam = cameraObject(mainCamera);
  // The field of view is set only on a camera component made here; an existing one keeps its own.
  if (!cam->getComponent<engine::Camera>()) cam->addComponent<engine::Camera>()->fieldOfView = 60;
  addFollower(*cam);
  cam->addComponent<DesktopKeys>();
  cam->addComponent<PadControls>();
  auto* tap = cam->addComponent<MenuTap>();
  // Created last: its creation applies the sensitivity, its first frame resets the game.
  auto* page = cam->addComponent<PageMainGame>();
  page->containUIMenu = named("containUIMenu");
  page->containUIPlay = named("containUIPlay");
  page->parentCam = named("ParentCam");
  page->enemyLeft = BuildChaserTemplate();
  // Beside and behind Max on the menu, whistle ready.
  page->pointStartEnemyLeft = {-2.2f, 0, -2};
  page->textNeedKeys = namedText("textNeedKeys");
  page->textTotalKeySave = namedText("textTotalKeySave");
  addInputArea(*page, *tap);
  // No one taps in a headless run: it starts at once.
  if (engine::Application::headless()) Modules::autoTapPlay = true;
  return cam;
}
