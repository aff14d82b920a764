#pragma once
// The blob shadow under the hero: a copy of a flat dark template laid on the
// surface straight below him, so it reads where he will land.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ShadowFixed : public engine::Component {
 public:
  ObjectRef fakeShadow;                       // template of the shadow
  ObjectRef pointRaycast;                     // where the ray down starts
  std::uint32_t colliderAllow = 0xffffffffu;  // layers the shadow may lie on
  ObjectRef shadowShow;                       // the copy in use
  std::optional<glm::vec3> lastHit;

  void SetActiveShadow(bool value);
  void RemoveShadow();

  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;
  void destroyed() override;

 private:
  void PlaceAt(glm::vec3 point);
};
