#pragma once
// A stage for the hero: flat ground, side walls, a camera follower and Max
// copied from his template, driven through the real frame loop and physics
// at a fixed frame time. Obstacles come in as plain boxes sized by their
// object's scale, standing or carried toward the hero like track segments.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/CameraController.h"
#include "game/hero/HeroController.h"
#include "game/state/GameTypes.h"
#include "tests/support/EngineTest.h"

class BarrierInformation;

// Moves its object toward the hero, as the track moves its segments.
class Scroll : public engine::Component {
 public:
  float speed = 30;

 protected:
  void frame() override { transform().translate({0, 0, -speed * engine::Time::deltaTime()}); }
};

class HeroStage : public engine::testing::EngineTest {
 public:
  static constexpr float kFrame = 1.f / 60;

  engine::GameObject* heroObject = nullptr;
  HeroController* hero = nullptr;
  CameraController* camera = nullptr;

  void SetUp() override;
  void TearDown() override;

  engine::GameObject* Box(const char* name, glm::vec3 centre, glm::vec3 size, const char* layer = "KVR-Barrier");
  BarrierInformation* Describe(engine::GameObject* box, TypeBarrier type = TypeBarrier::normal,
                               TypeFalling death = TypeFalling::back);
  // A box in a lane that arrives from ahead at the given speed.
  engine::GameObject* Incoming(const char* name, int lane, float z, glm::vec3 size, float speed = 30);

  // Puts the game in play and the hero at the start of a run, standing on the ground.
  void StartRun();
  static void Frames(int n);
  // Runs frames until done() or maxFrames; returns whether done() held.
  static bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  glm::vec3 Pos() const;
  bool Running() const;  // on his feet in a lane, no motion pending
};
