#pragma once
// The looks of the obstacles, per kind and theme: a body drawn with the
// sun's light and the parts that shine (lamps, headlights). Models stand on
// the ground at their origin and reach from -length/2 to +length/2 along z.
#include <memory>
#include <string>

#include "game/content/track/BarrierKind.h"
#include "game/content/track/ThemeData.h"

namespace engine {
class Mesh;
}

struct BarrierLook {
  std::shared_ptr<engine::Mesh> body;
  std::shared_ptr<engine::Mesh> glow;    // may be empty
  std::shared_ptr<engine::Mesh> lights;  // headlights switched on with the horn; may be empty
};

class BarrierModels {
 public:
  // Made once per kind and theme and shared by every copy.
  static BarrierLook Make(const BarrierKind& kind, const ThemeData& theme);
};
