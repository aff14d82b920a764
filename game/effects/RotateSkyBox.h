#pragma once
// Turns the sky about the vertical axis with game time. At low effects the
// sky is left where it is, to spare phones that struggle; because the angle
// comes from game time rather than from a running sum, raising the level
// again puts the sky where it would have been all along.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class RotateSkyBox : public engine::Component {
 public:
  std::shared_ptr<engine::Material> myMatSky;
  float speed = 1;

 protected:
  void frame() override;
};
