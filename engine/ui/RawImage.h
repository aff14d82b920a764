#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Picture;
class RenderTarget;

// Shows a whole texture: a downloaded picture (a rival's photo) or what a
// camera renders into a target (the opponent's live view).
class RawImage : public Graphic {
 public:
  glm::vec2 uvTopLeft{0, 0};
  glm::vec2 uvBottomRight{1, 1};

  void setTexture(std::shared_ptr<Texture> texture);
  // Keeps the target alive as long as it is shown.
  void setRenderTarget(std::shared_ptr<RenderTarget> target);
  // An empty picture logs and shows white rather than nothing.
  void setPicture(const Picture& picture);

  void buildMesh(UiMesh& mesh, const UiRect& rect, float pixelScale) override;
  const Texture* texture() const override { return texture_.get(); }

 private:
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<RenderTarget> target_;
};

}  // namespace engine
