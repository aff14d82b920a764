#include "RunScene.h"

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "game/content/testtrack/HeroRun.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/hero/pending/PendingCall.h"
#include "game/state/Modules.h"
#include "game/state/ModulesTesting.h"

void RunScene::SetUp() {
  EngineTest::SetUp();
  ModulesTesting::RestoreDefaults();
  PendingCall::Reset();
  engine::Layers::define(8, "KVR-Hero");
  engine::Layers::define(9, "KVR-Barrier");
  engine::Layers::define(10, "KVR-Terrain");
  engine::Layers::define(11, "KVR-Night");
  Modules::gameGuide = "NO";
}

void RunScene::TearDown() {
  EngineTest::TearDown();
  engine::Application::setHeadless(false);
  engine::Input::setScreenSize(480, 800);
  ModulesTesting::RestoreDefaults();
}

void RunScene::Build(int width, int height, bool headless) {
  engine::Input::setScreenSize(width, height);
  engine::Application::setHeadless(headless);
  Modules::containMainGame = engine::GameObject::create("containMainGame");
  engine::GameObject* canvas = engine::GameObject::create("Canvas");
  engine::GameObject::create("containUIMenu", &canvas->transform());
  engine::GameObject::create("containUIPlay", &canvas->transform())->setActive(false);
  engine::GameObject* cam = BuildHeroRun();
  page = cam->getComponent<PageMainGame>();
  camera = cam->getComponent<CameraController>();
  Frames(1);
}

HeroController* RunScene::Hero() const {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

glm::vec3 RunScene::HeroPos() const { return Modules::mainCharacter->transform().position(); }

void RunScene::Frames(int n) { engine::Loop::runFrames(n, kFrame); }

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
  return RunUntil([] { return Modules::statusGame == StatusGame::play; }, 300);
}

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
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / steps));
  Release(to);
}
