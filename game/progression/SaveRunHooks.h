#pragma once
// Lends the run lifecycle the save routines it needs (keys after a revive,
// coins at game over, the resume point), when the save store is loaded.
class SaveRunHooks {
 public:
  static void Install();
};
