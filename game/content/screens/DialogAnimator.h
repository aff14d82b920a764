#pragma once
// The open and close motion every dialog shares: its panel pops in when the
// dialog is shown (or told "TriOpen") and shrinks away on "TriClose", after
// which the dialog hides itself. It runs on unscaled time, so it moves the
// same while the game is paused.
namespace engine {
class GameObject;
}

class DialogAnimator {
 public:
  // `panel` is the path of the panel below the dialog object.
  static void AddTo(engine::GameObject& dialog, const char* panel);
};
