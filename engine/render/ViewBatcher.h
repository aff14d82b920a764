#pragma once
// Turns the scene's items into a ViewPass for one camera: drops what its
// culling mask or its view excludes, groups the opaque rest by material and
// mesh into instanced batches, and orders blended items far to near.
#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/ViewPass.h"

namespace engine {

class ViewBatcher {
 public:
  static ViewPass build(const CameraView& camera, glm::ivec2 size, const RenderSettings& settings,
                        std::span<const DrawItem> items, std::span<const ParticleDraw> particles = {});

 private:
  // Whether the item can be on screen; the view depth of its centre and the
  // least view depth its bounds reach.
  static bool visible(const ViewPass& pass, const DrawItem& item, float& depth, float& nearest);
};

}  // namespace engine
