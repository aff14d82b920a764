#pragma once
// The phone's back key (Escape on a desktop) is answered once per press:
// the first of the screen and its dialogs to take it acts, the others see
// nothing, so a press that opens the pause dialog does not close it again.
class BackKey {
 public:
  // True for the first caller in a frame whose back key went down.
  static bool Take();
  // Without taking it: whether it went down this frame and is still free.
  static bool Waiting();
};
