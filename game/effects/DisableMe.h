#pragma once
// Hides its object from an animation event at the end of a clip, so a panel
// that animated out does not linger invisible and still catch pointers.
#include "engine/core/Component.h"

class DisableMe : public engine::Component {
 public:
  void DisableObjects();

  const engine::MethodTable* methods() const override;
};
