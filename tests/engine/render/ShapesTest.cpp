/*
 * Judges generated meshes by their geometry rather than by lists of expected vertices. A table of
 * shapes runs through three helpers that measure the enclosed volume, count unmatched edges and
 * compare normals with face planes, and the same helpers then check parts merged by MeshBuilder.
 * Further tests cover the subdivided plane, vertex colours, degenerate triangles and index lists
 * that a Mesh turns down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

// Volume by the divergence theorem: positive only when every face winds
// outward, and close to the real volume only when the surface is closed.
float signedVolume(const Mesh& m) {
  // Each triangle spans a tetrahedron with the origin, of signed volume a · (b × c) / 6. On a
  // closed surface the parts outside the solid cancel out, so the origin may lie anywhere.
  float v = 0.f;
  const auto& idx = m.indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
    v += glm::dot(m.vertices()[idx[i]].position,
                  glm::cross(m.vertices()[idx[i + 1]].position, m.vertices()[idx[i + 2]].position));
  return v / 6.f;
}

// A closed surface uses every edge once in each direction.
int openEdges(const Mesh& m) {
  // Corners are matched by position, rounded to 1e-4, because flat shading gives neighbouring
  // faces separate vertices with different indices.
  auto key = [](glm::vec3 p) {
    return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
  };
  using K = decltype(key(glm::vec3()));
  std::map<std::pair<K, K>, int> edges;
  const auto& idx = m.indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
    for (int e = 0; e < 3; ++e) {
      const K a = key(m.vertices()[idx[i + e]].position), b = key(m.vertices()[idx[i + (e + 1) % 3]].position);
      // An edge walked once each way brings both of its entries back to zero.
      ++edges[{a, b}];
      --edges[{b, a}];
    }
  int open = 0;
  for (auto& [edge, count] : edges) open += std::abs(count);
  // An unmatched edge leaves +1 under one direction and -1 under the other, so the sum counts it
  // twice.
  return open / 2;
}

// Flat shading: the three corners of a face carry its plane's unit normal.
bool facesAreFlat(const Mesh& m) {
  const auto& idx = m.indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vertex &a = m.vertices()[idx[i]], &b = m.vertices()[idx[i + 1]], &c = m.vertices()[idx[i + 2]];
    const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    // The limit allows a tilt of about 2.5 degrees. The product shrinks with the normal's length,
    // so a normal that is too short fails as well.
    for (const Vertex* v : {&a, &b, &c})
      if (glm::dot(v->normal, n) < 0.999f) return false;
  }
  return true;
}

struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  float minVolume, maxVolume;  // facets cut a little off round shapes
};

// The area is 3 × 1 for the foot plus 1 × 1 above it; extruded by 0.5 it gives the volume of 2
// expected below.
const glm::vec2 kLShape[] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave, area 4

// A box of inner size a×b×c grown by r on every side, with round edges.
float roundedVolume(float a, float b, float c, float r) {
  const float pi = glm::pi<float>();
  // The terms are the inner box, a slab of thickness r on each face, the quarter cylinders of the
  // twelve edges, which make three whole ones of lengths a, b and c, and the eight corners, which
  // make one sphere.
  return a * b * c + 2.f * r * (a * b + b * c + c * a) + pi * r * r * (a + b + c) + 4.f / 3.f * pi * r * r * r;
}

TEST(ShapesTest, EveryShapeIsClosedFlatAndFacesOutward) {
  const float pi = glm::pi<float>();
  // Volume at radius 1; a radius of 0.5 gives an eighth of it. The capsule is 3 long including its
  // caps, so its straight part is 2 long and holds pi × 0.25 × 2 = pi × 0.5.
  const float sphere = 4.f / 3.f * pi;
  const std::vector<ShapeCase> cases = {
      {"box",
       [] {
         return Shapes::box({1, 2, 3});
       },
       6.f - 1e-4f, 6.f + 1e-4f},
      // A chamfer lies between the inner box with its face slabs and the full box.
      {"chamfered box",
       [] {
         // The lower bound is 1.6³ = 4.096 plus six slabs of 0.2 × 2.56, together 7.168.
         return Shapes::roundedBox({2, 2, 2}, 0.2f, 1);
       },
       1.6f * 1.6f * 1.6f + 0.4f * 3 * 2.56f, 8.f},
      {"rounded box",
       [] {
         // The inner box is the size less twice the radius: 1.5, 0.5 and 2.5.
         return Shapes::roundedBox({2, 1, 3}, 0.25f, 3);
       },
       0.98f * roundedVolume(1.5f, 0.5f, 2.5f, 0.25f), roundedVolume(1.5f, 0.5f, 2.5f, 0.25f)},
      {"rounded box, radius too big",
       [] {
         // The radius is held to half the side, which turns the cube into a sphere of radius 0.5.
         return Shapes::roundedBox({1, 1, 1}, 5.f, 4);
       },
       0.9f * sphere / 8.f, sphere / 8.f},
      {"cylinder", [] { return Shapes::cylinder(1.f, 2.f, 32); }, 0.99f * 2.f * pi, 2.f * pi},
      {"sphere", [] { return Shapes::sphere(1.f, 32); }, 0.97f * sphere, sphere},
      {"capsule", [] { return Shapes::capsule(0.5f, 3.f, 24); }, 0.97f * (pi * 0.5f + sphere / 8.f),
       pi * 0.5f + sphere / 8.f},
      {"extruded L", [] { return Shapes::extrusion(kLShape, 0.5f); }, 2.f - 1e-4f, 2.f + 1e-4f},
      {"extruded L, clockwise",
       [] {
         // Reversing the corners makes the outline clockwise; the volume must still come out
         // positive, so the winding of the input must not matter.
         std::vector<glm::vec2> cw(std::rbegin(kLShape), std::rend(kLShape));
         return Shapes::extrusion(cw, 0.5f);
       },
       2.f - 1e-4f, 2.f + 1e-4f},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = c.make();
    // An empty mesh would pass the edge and normal checks with nothing to look at, so the test
    // stops here.
    ASSERT_FALSE(mesh->empty());
    EXPECT_EQ(openEdges(*mesh), 0);
    EXPECT_TRUE(facesAreFlat(*mesh));
    const float v = signedVolume(*mesh);
    EXPECT_GE(v, c.minVolume);
    EXPECT_LE(v, c.maxVolume);
  }
}

TEST(ShapesTest, PlaneFacesUpAndIsSubdivided) {
  const auto plane = Shapes::plane({4, 6}, 3);
  // 3 × 3 cells of two triangles each.
  EXPECT_EQ(plane->triangleCount(), 18u);
  for (const Vertex& v : plane->vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  EXPECT_EQ(plane->bounds().min, glm::vec3(-2, 0, -3));
  EXPECT_EQ(plane->bounds().max, glm::vec3(2, 0, 3));
}

TEST(ShapesTest, ColourReachesEveryVertex) {
  const auto box = Shapes::box({1, 1, 1}, Color::rgb255(10, 20, 30));
  for (const Vertex& v : box->vertices()) EXPECT_EQ(v.color, glm::u8vec4(10, 20, 30, 255));
}

TEST(MeshBuilderTest, MergedPartsKeepPlacementColourAndOutwardFaces) {
  const auto unit = Shapes::box({1, 1, 1}, Color::rgb255(255, 128, 0));
  MeshBuilder b;
  b.append(*unit, glm::translate(glm::mat4(1.f), {5, 0, 0}));
  // The colour multiplies that of parts appended from here on: white keeps their RGB, and alpha
  // 255 becomes 128. The first part stays as it was.
  b.setColor(Color::rgb255(255, 255, 255, 128));
  // A mirrored, stretched copy: still closed and outward, normals stay unit.
  b.append(*unit, glm::scale(glm::mat4(1.f), {-2, 1, 1}));
  const auto merged = b.build("Merged");
  EXPECT_EQ(merged->vertices().size(), 2 * unit->vertices().size());
  EXPECT_EQ(openEdges(*merged), 0);
  EXPECT_TRUE(facesAreFlat(*merged));
  // The stretched copy holds 2. Had its faces stayed inside out after mirroring, it would count as
  // -2 and the sum would be -1.
  EXPECT_NEAR(signedVolume(*merged), 1.f + 2.f, 1e-4f);
  EXPECT_FLOAT_EQ(merged->bounds().max.x, 5.5f);
  EXPECT_FLOAT_EQ(merged->bounds().min.x, -1.f);
  EXPECT_EQ(merged->vertices().front().color, glm::u8vec4(255, 128, 0, 255));
  EXPECT_EQ(merged->vertices().back().color, glm::u8vec4(255, 128, 0, 128));
}

TEST(MeshBuilderTest, DegenerateFacesAreDropped) {
  MeshBuilder b;
  // Three points on one line here, and two equal corners in the next call: neither has an area,
  // and neither may leave vertices behind.
  b.triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  b.triangle({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
  EXPECT_EQ(b.vertexCount(), 0u);
}

TEST(MeshTest, BrokenIndexListLeavesTheMeshEmpty) {
  // Index 7 points past the two vertices; below, two indices do not make a whole triangle.
  Mesh m("Broken", {Vertex{}, Vertex{}}, {0, 1, 7});
  EXPECT_TRUE(m.empty());
  Mesh n("Ragged", {Vertex{}, Vertex{}, Vertex{}}, {0, 1});
  EXPECT_TRUE(n.empty());
}

}  // namespace
}  // namespace engine
