#pragma once
// Until the save-me dialog and the results page exist, a run that is over
// goes back to the menu a moment later (and on into the next run when no
// one is there to tap).
#include "engine/core/Component.h"

class GameOverReset : public engine::Component {
 public:
  float delay = 4;  // seconds of `over`, past the longest pause before the save-me dialog
  bool autoReplay = false;

 protected:
  void frame() override;

 private:
  float overFor_ = 0;
};
