/*
 * Paints the shapes in the given order onto a canvas finer than the picture, then averages each
 * block of samples into one pixel. Every shape is cut to the tile first, so samples outside it
 * stay zero and come out transparent.
 */
#include "IconRaster.h"

#include <algorithm>
#include <cmath>

#include "IconArt.h"

namespace {

struct Canvas {
  int side;                 // samples across
  float scale;              // samples per design unit
  std::vector<float> rgba;  // premultiplied
};

// Calls fill(sampleX, sampleY) for every sample whose centre is inside the
// outline (even-odd rule), one scanline at a time.
template <class Fill>
void Scan(const std::vector<std::array<float, 2>>& outline, const Canvas& c, Fill fill) {
  std::vector<float> xs;
  for (int sy = 0; sy < c.side; ++sy) {
    const float y = (sy + 0.5f) / c.scale;
    xs.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const auto& a = outline[i];
      const auto& b = outline[(i + 1) % outline.size()];
      // An end exactly on the scanline counts as above it, so a shared corner is not counted twice
      // and crossings come in pairs. Horizontal edges are skipped, which also keeps the division
      // below from zero.
      if ((a[1] <= y) == (b[1] <= y)) continue;
      xs.push_back(a[0] + (y - a[1]) / (b[1] - a[1]) * (b[0] - a[0]));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Sample centres lie at sx + 0.5: at scale 1 a span from 2.2 to 5.7 fills samples 2 to 5.
      const int from = std::max(0, static_cast<int>(std::ceil(xs[i] * c.scale - 0.5f)));
      const int to = std::min(c.side - 1, static_cast<int>(std::floor(xs[i + 1] * c.scale - 0.5f)));
      for (int sx = from; sx <= to; ++sx) fill(sx, sy, y);
    }
  }
}

}  // namespace

engine::Picture IconRaster::Render(const std::vector<IconShape>& shapes, const IconShape& tile, int size) {
  // Small pictures get 64 samples a pixel, larger ones 16.
  const int grid = size <= 64 ? 8 : 4;
  Canvas c{size * grid, size * grid / IconArt::kSize, {}};
  c.rgba.assign(std::size_t(c.side) * c.side * 4, 0.f);
  const auto clip = tile.Outline();
  for (const IconShape& shape : shapes) {
    Scan(shape.ClippedOutline(clip), c, [&](int sx, int sy, float y) {
      const IconColor col = shape.ColorAt(y);
      float* p = &c.rgba[(std::size_t(sy) * c.side + sx) * 4];
      // Source-over blending: white at alpha 0.25 over opaque black leaves 0.25 in each colour and
      // alpha 1.
      p[0] = col.r * col.a + p[0] * (1 - col.a);
      p[1] = col.g * col.a + p[1] * (1 - col.a);
      p[2] = col.b * col.a + p[2] * (1 - col.a);
      p[3] = col.a + p[3] * (1 - col.a);
    });
  }
  engine::Picture out(size, size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float sum[4] = {0, 0, 0, 0};
      for (int gy = 0; gy < grid; ++gy)
        for (int gx = 0; gx < grid; ++gx) {
          const std::size_t s = std::size_t(py * grid + gy) * c.side + (px * grid + gx);
          for (int k = 0; k < 4; ++k) sum[k] += c.rgba[s * 4 + k];
        }
      const float n = float(grid * grid);
      // A pixel half covered by opaque red averages to red 0.5 and alpha 0.5; dividing by alpha
      // restores red 1.
      const float a = sum[3] / n;
      auto byte = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
      // Stored straight (not premultiplied), as PNG wants.
      const float un = a > 0 ? 1 / (a * n) : 0;
      out.setPixel(px, py, byte(sum[0] * un) << 24 | byte(sum[1] * un) << 16 | byte(sum[2] * un) << 8 | byte(a));
    }
  }
  return out;
}
