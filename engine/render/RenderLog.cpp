/*
 * Puts the "render: " prefix before each line and logs it.
 */
#include "engine/render/RenderLog.h"

#include "engine/core/Log.h"

namespace engine::detail {

void renderLog(std::string_view line) { engine::log("render: ", line); }

}  // namespace engine::detail
