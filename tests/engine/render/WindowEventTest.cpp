// The window is the one edge where platform events become engine input:
// SDL's top-left pointer origin must arrive flipped to the bottom left.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

class WindowEventTest : public ::testing::Test {
 protected:
  // The tests share one window, opened here before the first of them. A null result is kept as it
  // is, and SetUp then skips each test.
  static void SetUpTestSuite() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
    // SDL reads this variable when its video part starts, so it has to change before the window
    // opens. The final 1 overwrites the old value: "dummy" becomes x11 if DISPLAY is non-empty,
    // otherwise offscreen.
    if (driver && std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", x11 ? "x11" : "offscreen", 1);
    WindowOptions options;
    options.hidden = true;
    window_ = Window::open(options).release();  // kept open to the end, see GlScreenshotTest
  }
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so a null window is not used below.
    if (!window_) GTEST_SKIP() << "no display with GL here; run under xvfb-run to include this test";
    window_->makeCurrent();
    Input::reset();
    window_->pumpEvents();  // whatever the platform had queued at start
    Input::beginFrame();
  }
  // The event is a by-value copy, so stamping it leaves the caller's event alone. SDL copies it
  // again into its queue.
  static void push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
  // Pumps the queue, starts a frame and searches that frame only; null means it held no event of
  // this type. The pointer refers into the frame's events, so read it before calling this again.
  const InputEvent* first(InputEvent::Type type) {
    window_->pumpEvents();
    Input::beginFrame();
    for (const InputEvent& e : Input::frameEvents())
      if (e.type == type) return &e;
    return nullptr;
  }
  static Window* window_;
};

Window* WindowEventTest::window_ = nullptr;

TEST_F(WindowEventTest, PointerArrivesWithTheOriginAtTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.windowID = 0;
  e.button.x = 30;
  e.button.y = 100;
  push(e);
  const InputEvent* down = first(InputEvent::Type::PointerDown);
  ASSERT_TRUE(down);
  const glm::ivec2 size = window_->drawableSize();
  const float scale = float(size.y) / 800.f;  // drawable pixels per window point
  EXPECT_FLOAT_EQ(down->position.x, 30.f * scale);
  // The top row, y = 0, must land on row height - 1. With a drawable 1600 high the scale is 2, so
  // (30, 100) becomes (60, 1399).
  EXPECT_FLOAT_EQ(down->position.y, float(size.y) - 1.f - 100.f * scale);
}

TEST_F(WindowEventTest, GameKeysArriveAndOthersDoNot) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {
      {SDLK_LEFT, Key::Left}, {SDLK_d, Key::D}, {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_w, Key::W}};
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.sdl;
    push(e);
    const InputEvent* key = first(InputEvent::Type::KeyDown);
    ASSERT_TRUE(key) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(key->key, c.key);
  }
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_q;
  push(other);
  // This depends on each frame dropping the last one's events; otherwise the W from the loop would
  // be found.
  EXPECT_FALSE(first(InputEvent::Type::KeyDown));
}

TEST_F(WindowEventTest, TypedTextArrivesAsUtf8AndAHeldBackspaceRepeats) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "\xC3\xA9t\xC3\xA9", sizeof typed.text.text);
  push(typed);
  const InputEvent* text = first(InputEvent::Type::TextInput);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "\xC3\xA9t\xC3\xA9");

  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_BACKSPACE;
  back.key.repeat = 1;
  push(back);
  const InputEvent* key = first(InputEvent::Type::KeyDown);
  ASSERT_TRUE(key) << "a repeat of Backspace is kept";
  EXPECT_EQ(key->key, Key::Backspace);
  // The copy keeps repeat = 1, so only the key differs from the accepted Backspace.
  SDL_Event arrow = back;
  arrow.key.keysym.sym = SDLK_LEFT;
  push(arrow);
  EXPECT_FALSE(first(InputEvent::Type::KeyDown)) << "a repeat of a game key is not";
}

TEST_F(WindowEventTest, QuitBecomesACloseRequest) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  // A quit has to show up twice: as an event in the frame and as the window's own flag.
  EXPECT_TRUE(first(InputEvent::Type::WindowClosed));
  EXPECT_TRUE(window_->closeRequested());
}

}  // namespace
}  // namespace engine
