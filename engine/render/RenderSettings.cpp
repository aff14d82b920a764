/*
 * Holds the single shared settings object, created on first use.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

RenderSettings& RenderSettings::global() {
  static RenderSettings settings;
  return settings;
}

}  // namespace engine
