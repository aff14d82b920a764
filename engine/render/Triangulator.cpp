/*
 * Cuts a polygon into triangles by clipping one convex corner at a time from a shrinking list of
 * indices. isEar() decides which corner may go, and its tests hold only for a counter-clockwise
 * ring, which callers can check with signedArea().
 */
#include "engine/render/Triangulator.h"

namespace engine {
namespace {

float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return cross(a, b, p) >= 0.f && cross(b, c, p) >= 0.f && cross(c, a, p) >= 0.f;
}

bool isEar(std::span<const glm::vec2> ring, const std::vector<std::uint32_t>& left, std::size_t i) {
  const std::size_t n = left.size();
  const glm::vec2 a = ring[left[(i + n - 1) % n]], b = ring[left[i]], c = ring[left[(i + 1) % n]];
  // Zero or less is a straight or inward corner, which cannot be cut off.
  if (cross(a, b, c) <= 0.f) return false;
  for (std::size_t j = 0; j < n; ++j) {
    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
    const glm::vec2 p = ring[left[j]];
    // Points at the same position as a corner are passed over, so repeated points do not block an
    // ear.
    if (p != a && p != b && p != c && inside(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

float Triangulator::signedArea(std::span<const glm::vec2> ring) {
  float area = 0.f;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

std::vector<std::uint32_t> Triangulator::triangulate(std::span<const glm::vec2> ring) {
  std::vector<std::uint32_t> out, left;
  for (std::uint32_t i = 0; i < ring.size(); ++i) left.push_back(i);
  while (left.size() >= 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (!isEar(ring, left, i)) continue;
      const std::size_t n = left.size();
      // A square 0, 1, 2, 3 gives (3, 0, 1), then (3, 1, 2) from the remaining three.
      out.insert(out.end(), {left[(i + n - 1) % n], left[i], left[(i + 1) % n]});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // Without an ear the list would stay the same and the loop would never end.
    if (!clipped) break;
  }
  return out;
}

}  // namespace engine
