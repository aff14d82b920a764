#pragma once
// Draws a mesh with a material at its object's placement, on its object's
// layer (cameras pick layers with their culling masks). Materials are
// shared: changing one changes every renderer that uses it, which is what
// fading a backdrop or switching a fence light wants.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Mesh;
class Material;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  MeshRenderer(const MeshRenderer&) = default;
  ~MeshRenderer() override;

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;

  // What this renderer hands the renderer this frame; the world matrix is
  // cached until the transform moves.
  DrawItem drawItem() const;
  static const std::vector<MeshRenderer*>& enabledRenderers();

 protected:
  void enabled() override;
  void disabled() override;

 private:
  friend class ComponentRegistry<MeshRenderer>;
  ComponentRegistry<MeshRenderer>::Slot registrySlot_;
  mutable std::uint64_t stamp_ = 0;
  mutable glm::mat4 world_{1.f};
};

}  // namespace engine
