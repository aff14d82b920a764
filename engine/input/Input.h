#pragma once
// One event queue for pointer (touch or mouse), keys, gamepads, typed text
// and window events. The window backend fills it from the platform; tests and headless
// runs fill it by hand. Queued events are applied at the start of the next
// frame, and the queries below describe that frame. Pointer positions are
// screen pixels with the origin at the bottom left and y growing upward.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

enum class Key { Unknown, Escape, Left, Right, Up, Down, A, D, W, S, Space, Enter, Backspace, F11, Back = Escape };

// A gamepad's buttons as SDL's game controller layout names them (the
// positions of an Xbox pad: A at the bottom, B on the right), plus the left
// stick read as four direction buttons.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  StickUp,
  StickDown,
  StickLeft,
  StickRight
};

struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    TextInput,
    WindowResized,
    WindowClosed,
    FocusLost,
    FocusGained,
    PadButtonDown,
    PadButtonUp,
    PadStick,
    PadConnected,
    PadRemoved
  };
  Type type = Type::PointerMove;
  glm::vec2 position{0};  // pointer events
  int pointerId = 0;
  Key key = Key::Unknown;
  int width = 0, height = 0;  // WindowResized
  int padId = 0;              // pad events: which pad (stays the same while it is connected)
  PadButton padButton = PadButton::A;
  glm::vec2 stick{0};  // PadStick: the left stick, -1..1, x right and y up
  // TextInput: what the platform's keyboard or input method produced, as
  // UTF-8; a character may take several key presses, so keys alone cannot
  // spell a name. PadConnected: the pad's name.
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
  static void pushPadButton(int padId, PadButton button, bool down);
  static void pushPadStick(int padId, glm::vec2 stick);
  static void pushPadConnected(int padId, std::string name);
  static void pushPadRemoved(int padId);

  // Registers the input stage with the frame loop (done by the first push).
  static void install();

  // Queries for the current frame (primary pointer).
  static glm::vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  // Takes this frame's press of `key` for the caller: true for the first
  // caller only (a modal overlay's Escape must not also reach the page under
  // it, and a back key that opens a dialog must not also close it).
  // getKeyDown still tells that the key went down.
  static bool useKeyDown(Key key);
  // Whether this frame's press of `key` is still there for someone to take.
  static bool keyDownUnused(Key key);
  static bool getKeyUp(Key key);
  // Any connected pad. A stick pushed past half way presses its direction
  // once; it must come back towards the centre before it presses again.
  static bool getPadButton(PadButton button);
  static bool getPadButtonDown(PadButton button);
  static int padCount();
  // A pad button that presses a key as well, in the same frame: by default
  // the pad's Back button is the back key (Escape). The game adds and
  // removes its own (B as back on menus, say).
  static void setPadKey(PadButton button, Key key);
  static void clearPadKey(PadButton button);
  static const std::vector<InputEvent>& frameEvents();
  static bool quitRequested();
  static glm::ivec2 screenSize();
  static void setScreenSize(int width, int height);

  // Applies the queue to this frame's state (the loop's first stage).
  static void beginFrame();
  static void reset();
};

}  // namespace engine
