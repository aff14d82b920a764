#pragma once
// What the game asks of the application around it: frame pacing and quitting.
// The window backend reads these; headless runs ignore the pacing.

namespace engine {

class Application {
 public:
  static int targetFrameRate();  // frames per second; 0 or less means unpaced
  static void setTargetFrameRate(int fps);
  static bool vSync();
  static void setVSync(bool on);
  static void quit();
  static bool quitRequested();
  static void resetQuit();
  static bool headless();
  static void setHeadless(bool on);
};

}  // namespace engine
