/*
 * Enabling and disabling move the renderer in and out of a shared registry, whose list the static
 * accessor returns; drawItem then packs its current state for drawing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)), material(std::move(mat)) {}

// Leaving here as well keeps a destroyed renderer's pointer out of the registry.
MeshRenderer::~MeshRenderer() { ComponentRegistry<MeshRenderer>::leave(registrySlot_); }

void MeshRenderer::enabled() { ComponentRegistry<MeshRenderer>::join(this, registrySlot_); }
void MeshRenderer::disabled() { ComponentRegistry<MeshRenderer>::leave(registrySlot_); }

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return ComponentRegistry<MeshRenderer>::all(); }

DrawItem MeshRenderer::drawItem() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.changeStamp();
  // A stamp of 0 means nothing is cached yet, so the matrix is computed.
  if (stamp != stamp_ || stamp_ == 0) {
    world_ = t.localToWorldMatrix();
    stamp_ = stamp;
  }
  return {mesh.get(), material.get(), world_, gameObject().layer()};
}

}  // namespace engine
