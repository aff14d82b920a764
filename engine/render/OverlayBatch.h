#pragma once
// The 2D pass drawn over the 3D scene, for the interface and text.
//
// Coordinates are screen pixels with the origin at the bottom left and y
// growing upward, the same space pointer events arrive in. Quads are drawn
// in the order they are added (later on top), alpha-blended, without depth.
//
// Each quad carries its own four vertices (position, UV, colour), so
// vertex tints and rotated quads need nothing special. The texture decides
// how the colour is used:
//   - none:           the vertex colour alone (panels, bars);
//   - an Rgba8 one:   texture × vertex colour (images, icons);
//   - an R8 one:      vertex colour with the texture as coverage (glyphs:
//                     one atlas page, updated in place with Texture::update,
//                     the change reaches the GPU before the next draw).
// UVs address a texture as stored, (0,0) its top-left pixel and (1,1) its
// bottom-right; addRect maps a picture upright. A render target's texture is
// shown upright with the same UVs.
//
// Scissor rectangles clip what follows until the matching popScissor();
// nested ones intersect (a scroll list inside a scroll list).
//
// Consecutive quads with the same texture and scissor form one command,
// which is one draw call: keep a widget's quads together to batch well.
// The batch is emptied at the start of every frame.
#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Texture;

struct OverlayVertex {
  glm::vec2 position{0.f};
  glm::vec2 uv{0.f};
  glm::u8vec4 color{255};
};

struct ScreenRect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};
  bool operator==(const ScreenRect&) const = default;
};

struct OverlayCommand {
  const Texture* texture = nullptr;
  bool scissored = false;
  ScreenRect scissor;  // screen pixels, bottom-left origin
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
};

class OverlayBatch {
 public:
  // Corners in order bottom-left, bottom-right, top-right, top-left.
  void addQuad(const std::array<OverlayVertex, 4>& corners, const Texture* texture = nullptr);
  void addRect(ScreenRect rect, Color color, const Texture* texture = nullptr,
               ScreenRect uv = {{0.f, 0.f}, {1.f, 1.f}});

  void pushScissor(ScreenRect rect);
  void popScissor();

  void clear();
  bool empty() const { return vertices_.empty(); }
  std::size_t quadCount() const { return vertices_.size() / 4; }
  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<OverlayCommand>& commands() const { return commands_; }

  static glm::u8vec4 toBytes(Color color);

 private:
  std::vector<OverlayVertex> vertices_;
  std::vector<OverlayCommand> commands_;
  std::vector<ScreenRect> scissors_;
};

}  // namespace engine
