/*
 * Builds the shadow disc template on the first call and hands the same object to later callers.
 */
#include "game/content/hero/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

engine::GameObject* BuildBlobShadowTemplate() {
  static engine::Ref<engine::GameObject> built;
  if (built) return built.get();
  engine::GameObject* shadow = engine::GameObject::createTemplate("BlobShadow");
  auto material = std::make_shared<engine::Material>("BlobShadow", engine::Shading::Unlit);
  // The colour's alpha of 0.35 needs this blend mode; with it about 65 percent of the ground shows
  // through.
  material->blend = engine::Blend::Alpha;
  material->setColor({0, 0, 0, 0.35f});
  shadow->addComponent<engine::MeshRenderer>(engine::Shapes::cylinder(0.55f, 0.01f, 14), material);
  built = shadow;
  return shadow;
}
