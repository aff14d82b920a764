/*
 * Turns depth into a fog share: from 70 to 130, depth 100 gives 0.5.
 */
#include "engine/render/Fog.h"

#include <algorithm>

namespace engine {

float Fog::amountAt(float depth) const {
  if (!enabled) return 0.f;
  // Becomes a hard step, which also avoids dividing by zero.
  if (end <= start) return depth >= start ? 1.f : 0.f;
  return std::clamp((depth - start) / (end - start), 0.f, 1.f);
}

}  // namespace engine
