#include "game/state/Modules.h"

int Modules::IntParseFast(const std::string& value) {
  // Unsigned arithmetic: a long or stray input wraps instead of overflowing
  // a signed int, which would be undefined behaviour.
  unsigned result = 0;
  for (char c : value) result = result * 10u + static_cast<unsigned>(c - '0');
  return static_cast<int>(result);
}
