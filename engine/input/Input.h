#pragma once
// One event queue for pointer (touch or mouse), keys, typed text and window
// events. The window backend fills it from the platform; tests and headless
// runs fill it by hand. Queued events are applied at the start of the next
// frame, and the queries below describe that frame. Pointer positions are
// screen pixels with the origin at the bottom left and y growing upward.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Key {
  Unknown, Escape, Left, Right, Up, Down, A, D, W, S, Space, Enter, Backspace, F11, Back = Escape
};

struct InputEvent {
  enum class Type {
    PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput, WindowResized, WindowClosed, FocusLost, FocusGained
  };
  Type type = Type::PointerMove;
  glm::vec2 position{0};  // pointer events
  int pointerId = 0;
  Key key = Key::Unknown;
  int width = 0, height = 0;  // WindowResized
  // TextInput: what the platform's keyboard or input method produced, as
  // UTF-8; a character may take several key presses, so keys alone cannot
  // spell a name.
  std::string text;
};

class Input {
 public:
  static void push(const InputEvent& e);
  static void pushPointerDown(float x, float y, int pointerId = 0);
  static void pushPointerMove(float x, float y, int pointerId = 0);
  static void pushPointerUp(float x, float y, int pointerId = 0);
  static void pushKey(Key key, bool down);
  static void pushText(std::string utf8);
  static void pushWindowResized(int width, int height);
  static void pushWindowClosed();

  // Registers the input stage with the frame loop (done by the first push).
  static void install();

  // Queries for the current frame (primary pointer).
  static glm::vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  // A press answered once: true for the first caller in the frame the key
  // went down (a back key that opens a dialog must not also close it).
  static bool useKeyDown(Key key);
  static bool keyDownUnused(Key key);
  static const std::vector<InputEvent>& frameEvents();
  static bool quitRequested();
  static glm::ivec2 screenSize();
  static void setScreenSize(int width, int height);

  // Applies the queue to this frame's state (the loop's first stage).
  static void beginFrame();
  static void reset();
};

}  // namespace engine
