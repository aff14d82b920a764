/*
 * Lays out the world for one hero test and then steps it kFrame at a time. SetUp has to run first,
 * because it fills the pointers that StartRun, Pos and Running follow; StartRun then brings the
 * hero onto his feet in a lane. Test and game code share the static fields of Modules, so the
 * values written there in SetUp are the starting state of the run.
 */
#include "HeroStage.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/hero/HeroMax.h"
#include "game/state/GameLayers.h"
#include "game/state/Modules.h"
#include "game/track/BarrierInformation.h"

void HeroStage::SetUp() {
  EngineTest::SetUp();
  // Comes before the boxes, because Box looks its layer up by name.
  DefineGameLayers();
  Modules::gameGuide = "NO";
  Modules::distanceEnemy = 2;
  Modules::containMainGame = engine::GameObject::create("containMainGame");
  // Centre y -0.5 with height 1 puts the walking surface at y = 0.
  Box("Ground", {0, -0.5f, 100}, {30, 1, 300}, "KVR-Terrain");
  Box("WallLeft", {-8.5f, 2.5f, 100}, {1, 5, 300});
  Box("WallRight", {8.5f, 2.5f, 100}, {1, 5, 300});
  camera = engine::GameObject::create("Main Camera")->addComponent<CameraController>();
  heroObject = engine::Instantiate(*BuildHeroMaxTemplate(), &Modules::containMainGame->transform());
  Modules::mainCharacter = heroObject;
  hero = heroObject->getComponent<HeroController>();
}

void HeroStage::TearDown() { EngineTest::TearDown(); }

engine::GameObject* HeroStage::Box(const char* name, glm::vec3 centre, glm::vec3 size, const char* layer) {
  engine::GameObject* o = engine::GameObject::create(name);
  o->setLayer(engine::Layers::nameToLayer(layer));
  o->transform().setPosition(centre);
  o->transform().setLocalScale(size);
  o->addComponent<engine::BoxCollider>();
  return o;
}

BarrierInformation* HeroStage::Describe(engine::GameObject* box, TypeBarrier type, TypeFalling death) {
  auto* info = box->addComponent<BarrierInformation>();
  info->typeBarrier = type;
  info->typeFalling = death;
  return info;
}

engine::GameObject* HeroStage::Incoming(const char* name, int lane, float z, glm::vec3 size, float speed) {
  // Half the size is added so that the box stands on y = 0 and z is its near face: z 40 with
  // length 10 gives a centre at 45.
  engine::GameObject* o = Box(name, {lane * 5.f, size.y / 2, z + size.z / 2}, size);
  o->addComponent<Scroll>()->speed = speed;
  return o;
}

void HeroStage::StartRun() {
  Modules::statusGame = StatusGame::play;
  Frames(1);
  hero->ReStart();
  Frames(10);
  RunUntil([&] { return Running() && Pos().y < 0.05f; }, 120);
}

void HeroStage::Frames(int n) { engine::Loop::runFrames(n, kFrame); }

bool HeroStage::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frames(1);
  }
  // The last frame of the loop has not been checked yet.
  return done();
}

glm::vec3 HeroStage::Pos() const { return heroObject->transform().position(); }

bool HeroStage::Running() const {
  return hero->doneMoveLeftRight && hero->doneJumpHero && hero->doneBackHero && !hero->mesStartMove &&
         !hero->mesStartJump && !hero->mesStartBack && !hero->isDown && !hero->checkFalling;
}
