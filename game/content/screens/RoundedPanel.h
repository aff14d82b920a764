#pragma once
// A panel or button face drawn by code: rounded corners, a vertical
// gradient, a border, an optional gloss over the upper part and a soft drop
// shadow. The corners come from one small picture cut in nine, so the panel
// scales to any size and stays sharp.
#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

class RoundedPanel : public engine::Graphic {
 public:
  float radius = 18;  // reference units
  engine::Color top = engine::Color::rgb255(64, 92, 170);
  engine::Color bottom = engine::Color::rgb255(38, 58, 122);
  float borderWidth = 3;
  engine::Color border = engine::Color::rgb255(18, 26, 60);
  // A white sheen over the upper part (0: none), as on a glossy button.
  float gloss = 0;
  float shadowSoftness = 10;
  glm::vec2 shadowOffset{0, -6};
  engine::Color shadow{0, 0, 0, 0.35f};

  void buildMesh(engine::UiMesh& mesh, const engine::UiRect& rect, float pixelScale) override;
  const engine::Texture* texture() const override;

  // Colours for a face of `base`: lighter at the top, darker at the bottom.
  void Paint(engine::Color base);
};
