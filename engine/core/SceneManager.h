#pragma once
// Scenes by name. A scene is a function that builds its objects; loading one
// destroys every root object not kept with DontDestroyOnLoad, then builds.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AsyncLoad {
  std::string scene;
  float progress = 0;  // reaches 0.9 while loading, 1 once the scene is built
  bool isDone = false;
  bool allowSceneActivation = true;
  int framesLeft = 2;
};

class SceneManager {
 public:
  static void add(const std::string& name, std::function<void()> build);
  static bool has(const std::string& name);
  // Outside the frame loop it loads at once; inside, at the end of the frame.
  static void loadScene(const std::string& name);
  // Loads over a few frames; the caller polls progress and isDone.
  static std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  static const std::string& activeScene();

  // Called by the frame loop at the end of every frame.
  static void endOfFrame();
  static void resetState();

 private:
  static void loadNow(const std::string& name);
};

}  // namespace engine
