/*
 * Fills the table of GL function pointers by asking the loader for each name in the shared list,
 * stopping at the first it cannot find.
 */
#include "engine/render/gl/GlApi.h"

#include <string>

#include "engine/render/RenderLog.h"

namespace engine::gl {

bool Api::load(Loader loader) {
  if (!loader) return false;
// The # operator turns the name into text, so ActiveTexture is looked up as "glActiveTexture".
#define TRAMBLE_GL_LOAD(type, name)                                       \
  name = reinterpret_cast<type>(loader("gl" #name));                      \
  if (!name) {                                                            \
    detail::renderLog(std::string("GL entry point missing: gl") + #name); \
    return false;                                                         \
  }
  TRAMBLE_GL_FUNCTIONS(TRAMBLE_GL_LOAD)
#undef TRAMBLE_GL_LOAD
  return true;
}

}  // namespace engine::gl
