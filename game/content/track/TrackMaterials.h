#pragma once
// The few materials the whole track shares: colour comes from the vertices,
// so a segment's scenery, or a whole obstacle, is one draw.
#include <memory>

namespace engine {
class Material;
}

class TrackMaterials {
 public:
  // Lit by the sun.
  static const std::shared_ptr<engine::Material>& Painted();
  // Shines whatever the light: lamps, lit windows, signs, headlights.
  static const std::shared_ptr<engine::Material>& Glowing();
  // The distant silhouettes; its alpha fades them (the fog effect does).
  static const std::shared_ptr<engine::Material>& Backdrop();
  // Water and glass.
  static const std::shared_ptr<engine::Material>& Water();
};
