#pragma once
// Stand-in for the game-state record's reset of a game: only the state,
// counters and tutorial steps a run needs to start again.
class RunResetPending {
 public:
  static void ResetGame();
};
