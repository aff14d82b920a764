#pragma once
// One place through which the render module writes its log lines, so they
// all carry the same prefix and reach the engine's debug log.
#include <string_view>

namespace engine::detail {

void renderLog(std::string_view line);

}  // namespace engine::detail
