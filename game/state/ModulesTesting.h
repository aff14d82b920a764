#pragma once

// Test support only: the game itself never resets the record as a whole.
struct ModulesTesting {
  static void RestoreDefaults();
};
