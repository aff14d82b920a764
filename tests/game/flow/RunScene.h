#pragma once
// The run as the player meets it: the main screen's containers, the camera
// with the screen controller, Max and the test track, the save-me dialogs and
// the results page, all set up the way the game sets them up, and a finger
// that swipes and taps through the pointer queue.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tests/support/EngineTest.h"

namespace engine {
class GameObject;
}

class HeroController;
class PageMainGame;
class CameraController;

class RunScene : public engine::testing::EngineTest {
 public:
  static constexpr float kFrame = 1.f / 60;
  PageMainGame* page = nullptr;
  CameraController* camera = nullptr;

  void SetUp() override;
  void TearDown() override;
  // Builds the run on a screen of that size.
  void Build(int width = 480, int height = 800, bool headless = false);

  HeroController* Hero() const;
  glm::vec3 HeroPos() const;
  static void Frames(int n);
  static bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // From the menu to the run.
  bool TapToPlay();
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);
  void Release(glm::vec2 at);
  // A whole swipe: press, one move per frame along the way, release.
  void Swipe(glm::vec2 from, glm::vec2 to, int steps = 3);
  // A tap on the middle of an interface widget as it is laid out now.
  void Tap(engine::GameObject* widget);
  // A shown widget by name, or none.
  static engine::GameObject* Shown(const char* name);
};
