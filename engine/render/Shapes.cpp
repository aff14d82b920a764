/*
 * Writes each shape's triangles into a MeshBuilder, wound counter-clockwise as seen from outside.
 * Spheres, capsules and rounded boxes share addRounded(), which samples latitude and longitude and
 * leaves the winding to orientedTriangle(); the other shapes order their corners by hand, and
 * extrusions take their caps from the Triangulator. The forms that return a mesh hand the matching
 * add function to built(), which sets the colour first, as the shape is written under it.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/Triangulator.h"

namespace engine {
namespace {

// Every convex shape here is a rounded box: a box of inner half-extents
// grown by a radius. A sphere has no inner box, a capsule only a height,
// and a plain box no radius. Latitude and longitude samples repeat at each
// quarter boundary with the neighbouring quarter's offset, which gives the
// flat strips between the rounded parts; strips of zero width fall away as
// degenerate faces.
struct Sample {
  float angle;
  float sign;  // which half of the inner box this sample is offset to
};

// Both ends of a quarter are stored, perQuarter + 1 samples in all, and addRounded() divides by
// that number to find a sample's quarter. From 0, four quarters of one step give 0, 90, 90, 180,
// 180, 270, 270 and 360 degrees.
std::vector<Sample> quarterSamples(float from, int quarters, int perQuarter) {
  std::vector<Sample> samples;
  const float step = glm::half_pi<float>() / perQuarter;
  for (int q = 0; q < quarters; ++q)
    for (int i = 0; i <= perQuarter; ++i) samples.push_back({from + (q * perQuarter + i) * step, 0.f});
  return samples;
}

void orientedTriangle(MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
  // For convex shapes around the origin, outward means away from it.
  const glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
  // The corners' sum points towards the triangle's centre, so a negative product means the normal
  // faces inward and two corners must swap.
  if (glm::dot(n, p0 + p1 + p2) < 0.f) std::swap(p1, p2);
  b.triangle(p0, p1, p2);
}

void addRounded(MeshBuilder& b, glm::vec3 inner, float radius, int perQuarter) {
  // Zero would make the step between samples a division by zero.
  perQuarter = std::max(perQuarter, 1);
  std::vector<Sample> lon = quarterSamples(0.f, 4, perQuarter);
  std::vector<Sample> lat = quarterSamples(-glm::half_pi<float>(), 2, perQuarter);
  auto point = [&](std::size_t la, std::size_t lo) {
    const float phi = lat[la].angle, theta = lon[lo].angle;
    // The offset follows the quarter the sample belongs to, not its own
    // direction, so boundary samples land on both neighbouring corners.
    const int qlat = static_cast<int>(la / (perQuarter + 1));
    const int qlon = static_cast<int>(lo / (perQuarter + 1));
    const float sy = qlat == 0 ? -1.f : 1.f;
    // Quarter 0 spans 0 to 90 degrees, where cos and sin are both positive, so its corner is +x,
    // +z; in quarter 3 only sin is negative, which gives +x, -z.
    const float sx = (qlon == 0 || qlon == 3) ? 1.f : -1.f;
    const float sz = qlon < 2 ? 1.f : -1.f;
    const glm::vec3 dir(std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta));
    return dir * radius + glm::vec3(sx * inner.x, sy * inner.y, sz * inner.z);
  };
  for (std::size_t la = 0; la + 1 < lat.size(); ++la)
    for (std::size_t lo = 0; lo < lon.size(); ++lo) {
      // Longitude wraps: the last sample, at 360 degrees, joins the first, at 0. They share a
      // direction but are offset to -z and +z, so this step makes the flat strip on the +x side.
      const std::size_t next = (lo + 1) % lon.size();
      const glm::vec3 a = point(la, lo), c = point(la + 1, next);
      orientedTriangle(b, a, point(la, next), c);
      orientedTriangle(b, a, c, point(la + 1, lo));
    }
  // Top and bottom faces of the inner box (nothing for spheres and capsules).
  for (float sy : {-1.f, 1.f}) {
    // At the poles the surface ends on the inner rectangle, not on a point, and these faces fill
    // that hole. A cube of side 2 with radius 0.5 has them at y = -1 and y = 1.
    const float y = sy * (inner.y + radius);
    const glm::vec3 c0(inner.x, y, inner.z), c1(-inner.x, y, inner.z), c2(-inner.x, y, -inner.z),
        c3(inner.x, y, -inner.z);
    orientedTriangle(b, c0, c1, c2);
    orientedTriangle(b, c0, c2, c3);
  }
}

template <class F>
std::shared_ptr<Mesh> built(const char* name, Color color, F&& add) {
  MeshBuilder b;
  b.setColor(color);
  add(b);
  return b.build(name);
}

}  // namespace

void Shapes::addBox(MeshBuilder& b, glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  b.quad(c[4], c[5], c[6], c[7]);  // +z
  b.quad(c[1], c[0], c[3], c[2]);  // -z
  b.quad(c[5], c[1], c[2], c[6]);  // +x
  b.quad(c[0], c[4], c[7], c[3]);  // -x
  b.quad(c[7], c[6], c[2], c[3]);  // +y
  b.quad(c[0], c[1], c[5], c[4]);  // -y
}

void Shapes::addRoundedBox(MeshBuilder& b, glm::vec3 size, float radius, int segments) {
  const glm::vec3 half = glm::max(size * 0.5f, glm::vec3(0.f));
  // A larger radius would turn the inner box negative. Size (4, 2, 2) with radius 3 is cut to
  // radius 1, which leaves inner half-extents of (1, 0, 0).
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  if (radius <= 0.f) return addBox(b, size);
  addRounded(b, half - glm::vec3(radius), radius, segments);
}

void Shapes::addCylinder(MeshBuilder& b, float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float y = height * 0.5f;
  std::vector<glm::vec3> top, bottom;
  for (int i = 0; i < segments; ++i) {
    const float t = glm::two_pi<float>() * i / segments;
    // The minus on z makes the ring run counter-clockwise seen from above, as the top cap needs.
    // The bottom cap is seen from below, so its ring is reversed, but only after the side quads
    // have paired both rings by index.
    const glm::vec3 p(radius * std::cos(t), 0.f, -radius * std::sin(t));
    top.push_back(p + glm::vec3(0, y, 0));
    bottom.push_back(p - glm::vec3(0, y, 0));
  }
  for (int i = 0; i < segments; ++i) {
    const int n = (i + 1) % segments;
    b.quad(bottom[i], bottom[n], top[n], top[i]);
  }
  b.polygon(top);
  std::reverse(bottom.begin(), bottom.end());
  b.polygon(bottom);
}

void Shapes::addCapsule(MeshBuilder& b, float radius, float height, int segments) {
  // The height includes the round ends: height 2 and radius 0.5 leave an inner half-height of 0.5.
  // Below twice the radius the result is a plain sphere.
  const float inner = std::max(0.f, height * 0.5f - radius);
  addRounded(b, {0.f, inner, 0.f}, radius, std::max(segments, 4) / 4);
}

void Shapes::addSphere(MeshBuilder& b, float radius, int segments) {
  // Segments go round the full circle and are rounded down to a multiple of four: 14 gives 3 per
  // quarter, the same as 12.
  addRounded(b, glm::vec3(0.f), radius, std::max(segments, 4) / 4);
}

void Shapes::addPlane(MeshBuilder& b, glm::vec2 size, int cells) {
  cells = std::clamp(cells, 1, 256);
  const glm::vec2 cell = size / float(cells), origin = -size * 0.5f;
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      const float x0 = origin.x + x * cell.x, x1 = x0 + cell.x;
      const float z0 = origin.y + z * cell.y, z1 = z0 + cell.y;
      b.quad({x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0});
    }
}

void Shapes::addExtrusion(MeshBuilder& b, std::span<const glm::vec2> outline, float depth) {
  std::vector<glm::vec2> ring(outline.begin(), outline.end());
  // Both the Triangulator and the wall quads below rely on counter-clockwise order. The cap
  // indices point into this ring, not into the caller's outline, so its order must be settled
  // before they are made.
  if (Triangulator::signedArea(ring) < 0.f) std::reverse(ring.begin(), ring.end());
  const std::vector<std::uint32_t> caps = Triangulator::triangulate(ring);
  const float z = depth * 0.5f;
  for (std::size_t i = 0; i + 2 < caps.size(); i += 3) {
    const glm::vec2 p0 = ring[caps[i]], p1 = ring[caps[i + 1]], p2 = ring[caps[i + 2]];
    b.triangle({p0, z}, {p1, z}, {p2, z});
    b.triangle({p0, -z}, {p2, -z}, {p1, -z});
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
    b.quad({p, -z}, {q, -z}, {q, z}, {p, z});
  }
}

std::shared_ptr<Mesh> Shapes::box(glm::vec3 size, Color color) {
  return built("Box", color, [&](MeshBuilder& b) { addBox(b, size); });
}
std::shared_ptr<Mesh> Shapes::roundedBox(glm::vec3 size, float radius, int segments, Color color) {
  return built("RoundedBox", color, [&](MeshBuilder& b) { addRoundedBox(b, size, radius, segments); });
}
std::shared_ptr<Mesh> Shapes::cylinder(float radius, float height, int segments, Color color) {
  return built("Cylinder", color, [&](MeshBuilder& b) { addCylinder(b, radius, height, segments); });
}
std::shared_ptr<Mesh> Shapes::capsule(float radius, float height, int segments, Color color) {
  return built("Capsule", color, [&](MeshBuilder& b) { addCapsule(b, radius, height, segments); });
}
std::shared_ptr<Mesh> Shapes::sphere(float radius, int segments, Color color) {
  return built("Sphere", color, [&](MeshBuilder& b) { addSphere(b, radius, segments); });
}
std::shared_ptr<Mesh> Shapes::plane(glm::vec2 size, int cells, Color color) {
  return built("Plane", color, [&](MeshBuilder& b) { addPlane(b, size, cells); });
}
std::shared_ptr<Mesh> Shapes::extrusion(std::span<const glm::vec2> outline, float depth, Color color) {
  return built("Extrusion", color, [&](MeshBuilder& b) { addExtrusion(b, outline, depth); });
}

}  // namespace engine
