#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below this object to its rectangle, for drawing and for
// pointers alike: a scroll list's rows outside the viewport neither show nor
// catch presses. The clip is the rectangle's screen-aligned bounds.
class RectMask : public Component {};

}  // namespace engine
