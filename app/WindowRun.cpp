#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace {

// A long hitch (a dragged window, a breakpoint) is not replayed as game time.
constexpr float kMaxFrameTime = 0.1f;

std::unique_ptr<engine::Window> openWindow(bool hidden) {
  engine::WindowOptions wo;
  wo.hidden = hidden;
  // A screenshot keeps the reference size; a window fits the display.
  wo.fitDisplay = !hidden;
  auto window = engine::Window::open(wo);
  if (!window) return nullptr;
  glm::ivec2 size = window->drawableSize();
  engine::Input::pushWindowResized(size.x, size.y);
  engine::SceneRenderer::install(window->backend());
  return window;
}

}  // namespace

bool RunWindow(const AppOptions&, int& exitCode) {
  auto window = openWindow(false);
  if (!window) return false;
  engine::FramePacer pacer;
  auto last = std::chrono::steady_clock::now();
  while (!window->closeRequested() && !engine::Application::quitRequested() && !engine::Input::quitRequested()) {
    window->pumpEvents();
    auto now = std::chrono::steady_clock::now();
    float dt = std::min(kMaxFrameTime, std::chrono::duration<float>(now - last).count());
    last = now;
    engine::Loop::runFrame(dt);
    window->present();
    pacer.setTargetFps(engine::Application::targetFrameRate());
    pacer.wait();
  }
  engine::SceneRenderer::uninstall();
  exitCode = 0;
  return true;
}

int RunScreenshot(const AppOptions& o) {
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The test environment asks for SDL's dummy driver, which has no GL.
  if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && std::string(d) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = openWindow(true);
  if (!window) {
    std::fprintf(stderr, "tramble: no window for the screenshot (no display and no offscreen driver)\n");
    return 3;
  }
  int frames = o.frames > 0 ? o.frames : 30;
  for (int i = 1; i <= frames; ++i) {
    window->pumpEvents();
    engine::Loop::runFrame(1.f / 60.f);
    if (i == frames) {
      bool ok = window->screenshot(o.screenshot);
      window->present();
      engine::SceneRenderer::uninstall();
      if (!ok) {
        std::fprintf(stderr, "tramble: could not write %s\n", o.screenshot.c_str());
        return 3;
      }
      std::printf("screenshot of frame %d written to %s\n", frames, o.screenshot.c_str());
      return 0;
    }
    window->present();
  }
  return 0;
}
