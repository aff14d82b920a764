/*
 * Shows a texture given directly, made from a picture, or owned by a render target; setting one
 * source replaces the other.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
  target_.reset();
  texture_ = std::move(texture);
}

void RawImage::setRenderTarget(std::shared_ptr<RenderTarget> target) {
  // Read before the move below empties `target`; a null target clears both members.
  texture_ = target ? target->texture() : nullptr;
  target_ = std::move(target);
}

void RawImage::setPicture(const Picture& picture) { setTexture(Texture::fromPicture(picture)); }

void RawImage::buildMesh(UiMesh& mesh, const UiRect& rect, float) {
  mesh.addRect(rect, effectiveColor(), uvTopLeft, uvBottomRight);
}

}  // namespace engine
