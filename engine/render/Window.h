#pragma once
// The game's window: an SDL window with a GL ES 3 context (a desktop core
// context where ES is missing), its GL backend, and the edge where the
// platform's events enter engine::Input. Typical use:
//
//   auto window = engine::Window::open();        // 480 × 800, resizable
//   if (!window) { /* no display: run headless */ }
//   engine::SceneRenderer::install(window->backend());
//   engine::FramePacer pacer;
//   while (!window->closeRequested() && !engine::Application::quitRequested()) {
//     window->pumpEvents();                      // fills engine::Input
//     engine::Loop::runFrame(dt);                // the render system draws
//     window->present();                         // vsync as Application::vSync()
//     pacer.setTargetFps(engine::Application::targetFrameRate());
//     pacer.wait();                              // sleeps, never spins
//   }
//
// F11 toggles full screen here (and still reaches Input as a key).
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

class RenderBackend;

struct WindowOptions {
  std::string title = "Tramble";
  glm::ivec2 size{480, 800};
  bool resizable = true;
  bool fullscreen = false;
  bool hidden = false;          // for screenshots and benches
  bool desktopGlFirst = false;  // try the desktop core context before ES
  // Open at the largest size of `size`'s proportions that fits the
  // display's usable area (frame included), not at `size` itself.
  bool fitDisplay = false;
};

class Window {
 public:
  // Null, with a log line saying why, when no window or context can be had.
  static std::unique_ptr<Window> open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Moves every waiting platform event into engine::Input: pointer (y
  // flipped so the origin is the bottom left), keys, resize and close.
  void pumpEvents();
  bool closeRequested() const;
  glm::ivec2 drawableSize() const;  // pixels, what the backend draws into
  RenderBackend& backend();
  std::string contextDescription() const;
  // Only needed with more than one window: GL draws go to the current one.
  void makeCurrent();

  void setFullscreen(bool on);
  bool fullscreen() const;

  // Writes the frame drawn so far as PNG; call it before present().
  bool screenshot(const std::string& path);
  // Shows the frame, with vertical sync as Application::vSync() says.
  void present();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void handle(const void* sdlEvent);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
