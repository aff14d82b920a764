/*
 * Passes a message to the engine log behind a fixed prefix.
 */
#include "engine/text/detail/TextLog.h"

#include "engine/core/Log.h"

namespace engine {

void textLog(std::string_view message) { log("text: ", message); }

}  // namespace engine
