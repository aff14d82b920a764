#pragma once
// A stand-in shown while a picture downloads (a rival's avatar): it hides
// itself as soon as the picture has arrived.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class AutoDisableMe : public engine::Component {
 public:
  engine::Ref<engine::Image> imageCheck;

 protected:
  void step() override;
};
