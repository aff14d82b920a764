#pragma once
// The resume countdown after a pause: a copy of the counter shows 3, 2, 1
// and the run resumes (time scale 1) when it reaches 0.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class MessageTimeCount : public engine::Component {
 public:
  ObjectRef effectTimeShow;  // template of the counter (with UpdateCountTime)
  glm::vec3 pointShow{0, -35, 0};
  int numberBegin = 3;
  TextRef textStartIn;

  void StartCount();
  const engine::MethodTable* methods() const override;
};
