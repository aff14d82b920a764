#pragma once

#include <string_view>

namespace engine {

// One line in the engine's debug log, prefixed so text problems are easy to find.
void textLog(std::string_view message);

}  // namespace engine
