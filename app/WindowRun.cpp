/*
 * Opens the SDL window, hands its backend to the scene renderer and drives the engine loop, either
 * in real time or at a fixed step up to one saved picture. OpenGameWindow comes first, then one of
 * the two runs, then CloseGameWindow. Both runs pump events, run a frame and present it in that
 * order; they differ in where the frame time comes from and in what ends the loop.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/AppOptions.h"
#include "app/FrameReport.h"
#include "app/FrameTrace.h"
#include "app/ScriptedInput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SceneScale.h"
#include "engine/render/Window.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/state/Modules.h"

namespace {

// A long hitch (a dragged window, a breakpoint) is not replayed as game time.
constexpr float kMaxFrameTime = 0.1f;

bool menuShown() {
  return engine::SceneManager::activeScene() == scenes::MainGame && Modules::statusGame == StatusGame::menu;
}

}  // namespace

std::unique_ptr<engine::Window> OpenGameWindow(bool forScreenshot) {
  if (forScreenshot) {
    const char* display = std::getenv("DISPLAY");
    // Set before the window opens, as SDL picks its driver when its video starts. A driver already
    // named in the environment is kept here.
    if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The test environment asks for SDL's dummy driver, which has no GL.
    if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && std::string(d) == "dummy")
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  engine::WindowOptions wo;
  wo.hidden = forScreenshot;
  // A screenshot keeps the reference size; a window fits the display.
  wo.fitDisplay = !forScreenshot;
  auto window = engine::Window::open(wo);
  if (!window) return nullptr;
  glm::ivec2 size = window->drawableSize();
  engine::Input::pushWindowResized(size.x, size.y);
  engine::SceneRenderer::install(window->backend());
  return window;
}

void CloseGameWindow(std::unique_ptr<engine::Window>& window) {
  if (!window) return;
  // The renderer was installed with this window's backend, so it must let go before the window is
  // destroyed.
  engine::SceneRenderer::uninstall();
  window.reset();
}

void DefineWindowSettings() {
  engine::Settings::defineFloat("sceneScale", 1, 0, 1,
                                "share of the screen's resolution the 3D scene is drawn at, 0.5 to 1; 0 follows the "
                                "frame rate, down to 0.6 while frames come late");
}

int RunWindow(engine::Window& window, const AppOptions& options, FrameReport* report, FrameTrace* trace) {
  using Clock = std::chrono::steady_clock;
  engine::FramePacer pacer;
  // A fixed share, or one that follows the frames shown.
  const float fixedScale = engine::Settings::getFloat("sceneScale");
  engine::SceneScale followed;
  window.backend().setSceneScale(fixedScale > 0 ? fixedScale : followed.scale());
  const auto begin = Clock::now();
  // Negative seconds mean no limit, while 0 ends the loop before its first frame.
  const auto end =
      options.seconds >= 0
          ? begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds))
          : Clock::time_point::max();
  auto last = begin, lastShown = begin;
  bool following = false;
  while (!window.closeRequested() && !engine::Application::quitRequested() && !engine::Input::quitRequested()) {
    const auto frameBegin = Clock::now();
    if (frameBegin >= end) break;
    if (trace) trace->FrameBegin();
    window.pumpEvents();
    if (trace) trace->EventsDone();
    // Measured from frame start to frame start, so the pacer's wait counts. After a 2 s stall the
    // game advances 0.1 s; the other 1.9 s are dropped, because last moves on regardless.
    float dt = std::min(kMaxFrameTime, std::chrono::duration<float>(frameBegin - last).count());
    last = frameBegin;
    engine::Loop::runFrame(dt);
    if (trace) trace->UpdateDone();
    window.present();
    const auto shown = Clock::now();
    if (report) {
      report->Frame(frameBegin, shown, menuShown());
      report->SceneScale(fixedScale > 0 ? std::max(0.5f, fixedScale) : followed.scale());
    }
    // Loading has long frames of its own; the scale follows the game from the menu on.
    following = following || menuShown();
    // The follower is given the time between two presents, waiting included, along with the
    // current target rate.
    if (fixedScale <= 0 && following)
      window.backend().setSceneScale(
          followed.frame(std::chrono::duration<double, std::milli>(shown - lastShown).count(),
                         engine::Application::targetFrameRate()));
    // Kept up to date during loading too, so the first interval followed is one frame and not the
    // whole load.
    lastShown = shown;
    if (trace) trace->Shown(engine::Loop::stepsLastFrame(), Modules::statusGame == StatusGame::play);
    pacer.setTargetFps(engine::Application::targetFrameRate());
    pacer.wait();
  }
  return 0;
}

int RunScreenshot(engine::Window& window, const AppOptions& o) {
  int frames = o.frames > 0 ? o.frames : 30;
  // A still follows no frame rate: only a fixed share applies.
  if (const float scale = engine::Settings::getFloat("sceneScale"); scale > 0) window.backend().setSceneScale(scale);
  ScriptedInput script;
  if (const std::string bad = script.Parse(o.input); !o.input.empty() && !bad.empty()) {
    std::fprintf(stderr, "tramble: --input: %s\n", bad.c_str());
    return 2;
  }
  for (int i = 1; i <= frames; ++i) {
    window.pumpEvents();
    // After the window's own events and before the frame, so frame i already has its scripted
    // input queued when it runs.
    script.Feed(i);
    // The fixed step keeps game time independent of the machine's speed: 120 frames are 2 s of it.
    engine::Loop::runFrame(1.f / 60.f);
    if (i == frames) {
      // Taken before present, since GL does not promise what the back buffer holds after a swap.
      bool ok = window.screenshot(o.screenshot);
      window.present();
      if (!ok) {
        std::fprintf(stderr, "tramble: could not write %s\n", o.screenshot.c_str());
        return 3;
      }
      std::printf("screenshot of frame %d written to %s\n", frames, o.screenshot.c_str());
      return 0;
    }
    window.present();
  }
  return 0;
}
