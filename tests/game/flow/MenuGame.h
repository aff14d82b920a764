#pragma once
// The whole game from the loading bar, headless at a fixed frame time, on a
// straight empty road (nothing to crash into while the menu and its dialogs
// are tried), with a save folder of its own that outlives a "restart" of the
// process, a clock and a device language the test sets.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>

#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/EngineTest.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class PageMainGame;

class MenuGame : public engine::testing::EngineTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Starts (or starts again, keeping the save folder) and waits for the menu.
  void Launch(engine::platform::SystemLanguage language = engine::platform::SystemLanguage::English);
  PageMainGame& Page() const;
  static void Frames(int n);
  static bool RunUntil(bool (*done)(), int maxFrames = 600);
  // A press and release on the middle of a widget as it is laid out now.
  static void Tap(engine::GameObject* widget);
  static void TapAt(glm::vec2 screen);
  static void Key(int key);
  // A shown object by name, or none; its text by the child's name.
  static engine::GameObject* Shown(const char* name);
  static engine::GameObject* ShownIn(const char* parent, const char* child);
  static std::string TextOf(engine::GameObject* o);
  bool StartRun();

  std::shared_ptr<engine::platform::FixedClock> clock =
      std::make_shared<engine::platform::FixedClock>(engine::platform::LocalDateTime{2026, 6, 1, 12, 0, 0});
  std::filesystem::path folder;
  // Run after the process reset, before the loading scene: service links,
  // flags a test starts from.
  std::function<void()> configure;
};
