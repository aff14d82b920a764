#pragma once

// Test support only: the game itself never resets the record as a whole.
// Every member of `Modules` must be listed in ModulesTesting.cpp; a test
// reads Modules.h and fails on one that is not.
#include <string>
#include <vector>

struct ModulesTesting {
  static void RestoreDefaults();
  // The names of the members RestoreDefaults puts back, in record order.
  static const std::vector<std::string>& RestoredMembers();
};
