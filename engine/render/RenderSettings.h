#pragma once
// What every camera of the scene shares: fog, light, the sky and the
// curved world. Effects and the game change these between frames.
#include <memory>

#include "engine/render/CurvedWorld.h"
#include "engine/render/Fog.h"
#include "engine/render/Lighting.h"

namespace engine {

class Material;

struct RenderSettings {
  Fog fog;
  Lighting light;
  CurvedWorld bend;
  std::shared_ptr<Material> sky;  // Shading::Sky; none clears to the camera's colour

  // The scene's settings; World::reset puts them back to defaults.
  static RenderSettings& global();
};

}  // namespace engine
