#pragma once
// The signal lamp of a fence: red, then green, then yellow when the fence
// has a yellow lamp, then red again, each shown for a random while so the
// fences along the track never blink in step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class ChangeLightFence : public engine::Component {
 public:
  std::shared_ptr<engine::Material> lightRed;
  std::shared_ptr<engine::Material> lightGreen;
  std::shared_ptr<engine::Material> lightYellow;  // optional
  FloatPair timeChange = {5, 10};                 // shortest, longest seconds
  bool lightRedNow = true;
  bool lightYellowNow = false;
  engine::Ref<engine::MeshRenderer> myMesh;

  void UpdateNewLight();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;

 private:
  void Show(const std::shared_ptr<engine::Material>& light);
  void ScheduleNext();
};
