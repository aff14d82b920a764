#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class GlyphAtlas;
class Texture;

// The GPU side of the glyph atlas: a one-channel texture that takes the
// atlas's changed rows whenever its version moves.
class GlyphTexture {
 public:
  const Texture* texture(const GlyphAtlas& atlas);
  void sync(GlyphAtlas& atlas);

 private:
  std::shared_ptr<Texture> texture_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
