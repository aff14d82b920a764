/*
 * Opens an SDL window with a GL context and a backend on it, feeds SDL's events to Input and swaps
 * the finished frames. open() tries the context choices in turn and returns a window only once a
 * backend exists, so the other methods use it without checking. Impl owns all SDL handles and
 * releases them in its destructor, also when opening fails halfway. Sizes passed to the backend
 * and to Input are in drawable pixels, which on high-density screens differ from SDL's window
 * points.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/GamepadSource.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderLog.h"
#include "engine/render/WindowFit.h"

namespace engine {
namespace {

// The Android back button counts as Escape. Keys not listed become Unknown, which handle() drops.
Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_w: return Key::W;
    case SDLK_s: return Key::S;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

struct ContextChoice {
  int profile, major, minor;
  const char* name;
};

// ES 3.0 first, as on phones; Mesa's desktop core contexts also take
// "#version 300 es" shaders, so they serve where ES is missing.
constexpr ContextChoice kContexts[] = {
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "GL ES 3.0"},
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "desktop GL 3.3 core"},
};

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlBackend> backend;
  std::unique_ptr<GamepadSource> pads;
  bool closeRequested = false;
  bool fullscreen = false;
  // Set only after the video subsystem has started, so the destructor gives back exactly the start
  // this window made.
  bool ownsVideo = false;
  // Neither 0 nor 1, so the first present() sets the interval whatever vSync() says.
  int swapInterval = -1;

  ~Impl() {
    // Teardown runs opposite to the dependencies: the backend goes while its context still exists,
    // the context before its window, and video last.
    pads.reset();
    backend.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The frame (title bar, borders) is known only once the window is up:
  // shrink it so frame and all fit, and centre it in the usable area.
  void fitFrame(glm::ivec2 shape, const SDL_Rect& usable) {
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where the border sizes are not available the window stays as it was created.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    const glm::ivec2 size = WindowFit::Largest(shape, {usable.w - left - right, usable.h - top - bottom});
    // SDL places the client area, not the frame, so the title bar's height is added to y. In a
    // usable area 1040 high starting at 0, with borders of 30 and 10, a window 720 high lands at
    // 30 + (1040 - 40 - 720) / 2 = 170.
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, usable.x + (usable.w - size.x) / 2,
                          usable.y + top + (usable.h - top - bottom - size.y) / 2);
  }

  bool tryContext(const WindowOptions& options, const ContextChoice& choice) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first, and each choice needs a window of its own.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, choice.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, choice.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, choice.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context && SDL_GL_MakeCurrent(window, context) == 0) {
      backend = GlBackend::create(reinterpret_cast<GlBackend::ProcLoader>(&SDL_GL_GetProcAddress));
      if (backend) return true;
    }
    // Logged before the clean-up, whose SDL calls could replace the error text. The handles are
    // then nulled so that the next attempt starts afresh and the destructor does not free them
    // twice.
    detail::renderLog(std::string("window: no ") + choice.name + " (" + SDL_GetError() + ")");
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    return false;
  }
};

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  auto impl = std::make_unique<Impl>();
  // SDL counts subsystem starts, so each window holds video open for itself.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    detail::renderLog(std::string("window: no video (") + SDL_GetError() + ")");
    return nullptr;
  }
  impl->ownsVideo = true;
  WindowOptions chosen = options;
  SDL_Rect usable{};
  const bool knowsArea = options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (knowsArea) chosen.size = WindowFit::Largest(options.size, {usable.w, usable.h});
  bool ok = false;
  // desktopGlFirst turns the order round: the indices run 1, 0 instead of 0, 1. The loop ends at
  // the first choice that works.
  for (int i = 0; i < 2 && !ok; ++i) ok = impl->tryContext(chosen, kContexts[options.desktopGlFirst ? 1 - i : i]);
  if (!ok) return nullptr;
  // Starts again from the size the caller asked for, not from the one already fitted, now that the
  // borders can be measured.
  if (knowsArea) impl->fitFrame(options.size, usable);
  impl->fullscreen = options.fullscreen;
  impl->pads = std::make_unique<GamepadSource>();
  detail::renderLog(std::string("window: ") + impl->backend->description());
  auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
  // The backend and Input get the real size here, so they need not wait for a first resize event.
  const glm::ivec2 size = window->drawableSize();
  window->impl_->backend->setDrawableSize(size);
  Input::setScreenSize(size.x, size.y);
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr can only delete Impl where its full definition is known.
Window::~Window() = default;

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(&event);
}

void Window::handle(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  // Gamepad events that the source takes go no further.
  if (impl_->pads && impl_->pads->handle(sdlEvent)) return;
  // SDL counts window points from the top left; the engine wants drawable
  // pixels from the bottom left.
  auto pointer = [&](int x, int y) {
    int w = 1, h = 1;
    SDL_GetWindowSize(impl_->window, &w, &h);
    const glm::ivec2 px = drawableSize();
    const float sx = float(px.x) / std::max(w, 1), sy = float(px.y) / std::max(h, 1);
    // Row 0 at the top becomes the highest pixel row. In a 400x300 window with an 800x600
    // drawable, the point (100, 50) becomes (200, 499).
    return glm::vec2(x * sx, float(px.y) - 1.f - y * sy);
  };
  switch (e.type) {
    case SDL_QUIT:
      impl_->closeRequested = true;
      Input::pushWindowClosed();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const glm::vec2 p = pointer(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::pushPointerDown(p.x, p.y);
      else
        Input::pushPointerUp(p.x, p.y);
      break;
    }
    case SDL_MOUSEMOTION: {
      const glm::vec2 p = pointer(e.motion.x, e.motion.y);
      Input::pushPointerMove(p.x, p.y);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = keyOf(e.key.keysym.sym);
      if (key == Key::Unknown) break;
      // A held Backspace keeps deleting, as in any text field; other keys
      // are game controls and count once per press.
      if (e.key.repeat && key != Key::Backspace) break;
      const bool down = e.type == SDL_KEYDOWN;
      // F11 switches full screen here and still reaches Input as a key.
      if (key == Key::F11 && down) setFullscreen(!impl_->fullscreen);
      Input::pushKey(key, down);
      break;
    }
    case SDL_TEXTINPUT: Input::pushText(e.text.text); break;
    case SDL_WINDOWEVENT:
      // SDL sends this for size changes made by the program as well as by the user, so
      // setFullscreen() does not have to pass on the new size itself.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const glm::ivec2 size = drawableSize();
        impl_->backend->setDrawableSize(size);
        Input::pushWindowResized(size.x, size.y);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        // When the last window closes, SDL sends SDL_QUIT as well, so one closing can reach Input
        // twice.
        impl_->closeRequested = true;
        Input::pushWindowClosed();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputEvent lost;
        lost.type = InputEvent::Type::FocusLost;
        Input::push(lost);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        InputEvent gained;
        gained.type = InputEvent::Type::FocusGained;
        Input::push(gained);
      }
      break;
    default: break;
  }
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(impl_->window, impl_->context); }

bool Window::closeRequested() const { return impl_->closeRequested; }

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  // At least 1 each way, so code that divides by the size does not meet a zero.
  return {std::max(w, 1), std::max(h, 1)};
}

RenderBackend& Window::backend() { return *impl_->backend; }

std::string Window::contextDescription() const { return impl_->backend->description(); }

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    detail::renderLog(std::string("window: full screen refused (") + SDL_GetError() + ")");
    return;
  }
  // Changed only once SDL has agreed, so the next F11 toggles from the state the window is really
  // in.
  impl_->fullscreen = on;
}

bool Window::fullscreen() const { return impl_->fullscreen; }

bool Window::screenshot(const std::string& path) { return impl_->backend->readScreen().writePng(path); }

void Window::present() {
  // Follows Application::vSync() (off unless the game asks). Some drivers,
  // Xvfb's among them, have no swap control at all, which is as good as off.
  const int interval = Application::vSync() ? 1 : 0;
  // The interval is remembered even if the driver refuses it, so a refusal is not retried every
  // frame. Both this call and the swap need this window's context to be current; with several
  // windows, call makeCurrent() first.
  if (interval != impl_->swapInterval) {
    SDL_GL_SetSwapInterval(interval);
    impl_->swapInterval = interval;
  }
  SDL_GL_SwapWindow(impl_->window);
}

}  // namespace engine
