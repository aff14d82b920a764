/*
 * Creates a GPU-only texture and takes the target's size from the texture itself.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Texture.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : name_(std::move(name)), texture_(Texture::gpuOnly(width, height)) {
  size_ = {texture_->width(), texture_->height()};
}

}  // namespace engine
