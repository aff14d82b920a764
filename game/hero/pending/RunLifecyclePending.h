#pragma once
// Stand-ins for the run lifecycle routines of the game-state record.
class RunLifecyclePending {
 public:
  static void HandleGameOver();
  // Keeps the flag the camera's ceiling rule reads; the lock icons of the
  // item buttons come with the buttons.
  static void SetAllowHoverbike(bool valueSet);
};
