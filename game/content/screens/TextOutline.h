#pragma once
// A dark rim around a text (eight offset copies under it) and an optional
// drop shadow, so captions and counters read over the moving 3D scene.
#include <glm/vec2.hpp>

#include "engine/ui/VertexTint.h"

class TextOutline : public engine::VertexTint {
 public:
  engine::Color color{0.05f, 0.07f, 0.18f, 0.9f};
  float width = 2;  // reference units
  glm::vec2 shadowOffset{0, -3};
  engine::Color shadow{0, 0, 0, 0.45f};

  void modify(engine::UiMesh& mesh, const engine::UiRect& rect) override;
};
