#pragma once
// While the hero flies to a new scene, the higher he climbs the nearer the
// fog closes in and the more the distant city backdrop fades, so the world
// below dissolves; ResetValue brings back the ground-level look.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class ChangeHeightFog : public engine::Component {
 public:
  float maxHeight = 50;
  FloatPair fogOrigin = {70, 130};  // start, end
  FloatPair fogMinValue = {0, 30};  // start, end
  std::shared_ptr<engine::Material> matBGFakeCity;
  engine::Color colorOrigin{1, 1, 1, 1};

  void ResetValue();
  // Ground-level look again and the fog left alone until the next flight, for
  // the fog component on `camera` (if it has one).
  static void ResetOn(engine::GameObject& camera);

  const engine::MethodTable* methods() const override;

 protected:
  void step() override;
};
