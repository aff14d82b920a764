#include "game/content/screens/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace {
constexpr int kSize = 128;

SpriteRef sprite(const std::vector<std::uint8_t>& pixels) {
  auto texture = std::make_shared<engine::Texture>(kSize, kSize);
  texture->update(0, 0, kSize, kSize, pixels);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  return sprite;
}

// White, with the alpha covering radii inner..outer (fractions of the half
// size) and a one-pixel soft edge on both sides.
SpriteRef annulus(float inner, float outer) {
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
  const float half = kSize / 2.f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float r = std::hypot(x + 0.5f - half, y + 0.5f - half);
      const float outside = std::clamp(r - outer * half + 0.5f, 0.f, 1.f);
      const float inside = inner <= 0 ? 0.f : std::clamp(inner * half - r + 0.5f, 0.f, 1.f);
      pixels[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255 * (1 - std::max(outside, inside))));
    }
  return sprite(pixels);
}

// A head filling the left half and a shaft to the right edge, with a soft
// one-pixel rim; white, so the image's colour paints it.
SpriteRef leftArrow() {
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
  const float half = kSize / 2.f, px = 1 / half;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (x + 0.5f) / half - 1, v = std::abs((y + 0.5f) / half - 1);
      // Signed distances (in pixels) inside the head and inside the shaft.
      const float head = std::min((0.85f * (u + 0.92f) / 0.92f - v) * 0.76f, -u) / px;
      const float shaft = std::min({0.26f - v, u + 0.05f, 0.92f - u}) / px;
      const float in = std::clamp(std::max(head, shaft) + 0.5f, 0.f, 1.f);
      pixels[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255 * in));
    }
  return sprite(pixels);
}

// A gold coin face on: a dark rim, a raised inner ring, light from the top left.
SpriteRef coin() {
  std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
  const float half = kSize / 2.f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      const float r = std::hypot(dx, dy);
      float shade = 1.0f;
      if (r > 0.84f)
        shade = 0.62f;  // the rim
      else if (r > 0.62f && r < 0.7f)
        shade = 0.78f;  // the ring's shadow
      else if (r > 0.56f && r <= 0.62f)
        shade = 1.12f;                            // the ring's lit edge
      shade *= 1.08f - 0.16f * (dx + dy) / 1.4f;  // light from the top left (y grows down)
      const std::size_t i = (y * kSize + x) * 4;
      pixels[i] = static_cast<std::uint8_t>(std::clamp(255.f * 1.0f * shade, 0.f, 255.f));
      pixels[i + 1] = static_cast<std::uint8_t>(std::clamp(255.f * 0.76f * shade, 0.f, 255.f));
      pixels[i + 2] = static_cast<std::uint8_t>(std::clamp(255.f * 0.16f * shade, 0.f, 255.f));
      pixels[i + 3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(half - r * half + 0.5f, 0.f, 1.f)));
    }
  return sprite(pixels);
}
}  // namespace

SpriteRef ScreenSprites::Coin() {
  static const SpriteRef c = coin();
  return c;
}

SpriteRef ScreenSprites::Disc() {
  static const SpriteRef disc = annulus(0, 1);
  return disc;
}

SpriteRef ScreenSprites::Ring() {
  static const SpriteRef ring = annulus(0.78f, 1);
  return ring;
}

SpriteRef ScreenSprites::Arrow() {
  static const SpriteRef arrow = leftArrow();
  return arrow;
}
