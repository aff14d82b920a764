#pragma once
// Gives the world the look of the theme the track is in: its sky, its
// haze, and its distant view, switched whenever the theme changes. The
// sky's turning goes on with the new sky.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}
class RotateSkyBox;
class TerrainController;

class ThemeLookController : public engine::Component {
 public:
  struct Look {
    std::shared_ptr<engine::Material> sky;
    engine::Color fog;
    engine::Ref<engine::GameObject> backdrop;  // may be empty (bonus themes)
  };
  std::vector<Look> looks;  // by theme
  engine::Ref<TerrainController> terrain;
  engine::Ref<RotateSkyBox> skyTurn;  // may be empty

  void Apply(int theme);
  int executionOrder() const override { return 150; }  // once the track has switched

 protected:
  void frame() override;

 private:
  int shown_ = -1;
};
