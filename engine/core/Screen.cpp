#include "engine/core/Screen.h"

namespace engine {
namespace {
// Until a window says otherwise: the reference size of the interface.
glm::ivec2 current{480, 800};
}  // namespace

glm::ivec2 Screen::size() { return current; }
void Screen::setSize(glm::ivec2 pixels) { current = pixels; }

}  // namespace engine
