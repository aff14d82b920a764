/*
 * Hands ViewBatcher a camera, a screen size, settings and a list of draw items, and checks the
 * ViewPass it builds. Items without mesh or material, on masked layers or outside the view are
 * left out. Opaque ones are grouped by mesh, material and mirroring, then ordered by render queue
 * and by distance, while blended ones are ordered far to near. Each test fills the fixture's
 * items, adjusts camera or settings where needed, and then calls build().
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Shapes.h"
#include "engine/render/ViewBatcher.h"

namespace engine {
namespace {

glm::mat4 at(glm::vec3 p) { return glm::translate(glm::mat4(1.f), p); }

// A camera at the origin looking down +z at a small scene.
class ViewBatcherTest : public ::testing::Test {
 protected:
  ViewPass build() { return ViewBatcher::build(camera, {480, 800}, settings, items); }

  CameraView camera;
  RenderSettings settings;
  std::vector<DrawItem> items;
  std::shared_ptr<Mesh> box = Shapes::box({1, 1, 1});
  std::shared_ptr<Mesh> ball = Shapes::sphere(0.5f);
  std::shared_ptr<Material> red = Material::lit(Color{1, 0, 0, 1});
  std::shared_ptr<Material> blue = Material::lit(Color{0, 0, 1, 1});
};

TEST_F(ViewBatcherTest, SameMeshAndMaterialShareOneInstancedBatch) {
  // The last field of an item is its layer. These fifty boxes stand one unit apart, from z 5 to z
  // 54.
  for (int i = 0; i < 50; ++i) items.push_back({box.get(), red.get(), at({0, 0, 5.f + i}), 0});
  items.push_back({ball.get(), red.get(), at({0, 0, 6}), 0});
  items.push_back({box.get(), blue.get(), at({0, 0, 7}), 0});
  const ViewPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 3u);
  EXPECT_EQ(pass.drawCount(), 3u);
  EXPECT_EQ(pass.instanceCount(), 52u);
  // The batch is found by mesh and material, so this test does not depend on the order of batches.
  for (const DrawBatch& b : pass.opaque)
    if (b.mesh == box.get() && b.material == red.get()) {
      EXPECT_EQ(b.instances.size(), 50u);
    }
}

TEST_F(ViewBatcherTest, CullingMaskDropsLayersTheCameraDoesNotSee) {
  const int night = 11;
  camera.cullingMask = ~(1u << night);
  items.push_back({box.get(), red.get(), at({0, 0, 5}), 0});
  // Same place as the red box, so only the layer can be the reason for dropping it.
  items.push_back({box.get(), blue.get(), at({0, 0, 5}), night});
  const ViewPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 1u);
  EXPECT_EQ(pass.opaque[0].material, red.get());
  EXPECT_EQ(pass.culled, 1u);
}

TEST_F(ViewBatcherTest, WhatLiesOutsideTheViewIsDropped) {
  struct Case {
    const char* name;
    glm::vec3 position;
    bool drawn;
  };
  // Culling has to go by an item's extent, not its centre: the box at the origin still reaches z
  // 0.5, and the one at x -3.9 reaches in to -3.4.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind", {0, 0, -10}, false},
      {"beyond the far plane", {0, 0, 2000}, false},
      {"far to the side", {500, 0, 10}, false},
      {"straddling the left edge", {-3.9f, 0, 10}, true},
      {"straddling the near plane", {0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the list instead of adding to it, so each case is judged alone.
    items = {{box.get(), red.get(), at(c.position), 0}};
    EXPECT_EQ(build().instanceCount(), c.drawn ? 1u : 0u);
  }
}

TEST_F(ViewBatcherTest, BendKeepsFarThingsThatSwingIntoView) {
  // Off to the left at 100 m: out of view straight, but a bend of 3 to the
  // right moves it 30 m over.
  items = {{box.get(), red.get(), at({-55, 0, 100}), 0}};
  EXPECT_EQ(build().instanceCount(), 0u);
  // Moved over by 30, the box appears near x -25 instead of -55. Its matrix stays the same, so
  // culling itself has to reckon with the bend.
  settings.bend = {true, 3.f, 0.f, 0.f, 0.f};
  EXPECT_EQ(build().instanceCount(), 1u);
}

TEST_F(ViewBatcherTest, BlendedItemsDrawFarToNearAfterTheOpaque) {
  auto glass = Material::lit(Color{1, 1, 1, 0.5f});
  glass->blend = Blend::Alpha;
  items.push_back({box.get(), glass.get(), at({0, 0, 5}), 0});
  items.push_back({box.get(), glass.get(), at({0, 0, 30}), 0});
  items.push_back({box.get(), glass.get(), at({0, 0, 12}), 0});
  items.push_back({box.get(), red.get(), at({0, 0, 8}), 0});
  const ViewPass pass = build();
  // Unlike opaque items, these three stay separate despite sharing mesh and material. Blending
  // depends on what is already drawn, so the farther box has to come first.
  ASSERT_EQ(pass.blended.size(), 3u);
  EXPECT_EQ(pass.opaque.size(), 1u);
  EXPECT_FLOAT_EQ(pass.blended[0].instances[0][3].z, 30.f);
  EXPECT_FLOAT_EQ(pass.blended[1].instances[0][3].z, 12.f);
  EXPECT_FLOAT_EQ(pass.blended[2].instances[0][3].z, 5.f);
}

TEST_F(ViewBatcherTest, OpaqueDrawsNearestFirstSoHiddenPixelsAreNeverShaded) {
  // Handed over far to near, across two batches.
  items.push_back({box.get(), red.get(), at({0, 0, 40}), 0});
  items.push_back({box.get(), blue.get(), at({0, 0, 25}), 0});
  items.push_back({box.get(), red.get(), at({0, 0, 9}), 0});
  items.push_back({box.get(), blue.get(), at({0, 0, 15}), 0});
  items.push_back({box.get(), red.get(), at({0, 0, 20}), 0});
  const ViewPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 2u);
  EXPECT_EQ(pass.opaque[0].material, red.get()) << "the batch holding the nearest box goes first";
  std::vector<float> red_z, blue_z;
  for (const glm::mat4& m : pass.opaque[0].instances) red_z.push_back(m[3].z);
  for (const glm::mat4& m : pass.opaque[1].instances) blue_z.push_back(m[3].z);
  // Instances inside a batch are sorted by distance as well, not just the batches.
  EXPECT_EQ(red_z, (std::vector<float>{9, 20, 40}));
  EXPECT_EQ(blue_z, (std::vector<float>{15, 25}));
  // How near each batch comes decides whether it pays for the near fade:
  // the unit box reaches sqrt(3) / 2 towards the eye from its centre.
  EXPECT_NEAR(pass.opaque[0].nearest, 9.f - 0.866f, 1e-3f);
  // The nearest instance counts, the one at 15 and not the one at 25: 15 - 0.866 = 14.134.
  EXPECT_NEAR(pass.opaque[1].nearest, 15.f - 0.866f, 1e-3f);
}

TEST_F(ViewBatcherTest, RenderQueueComesBeforeDistance) {
  auto late = Material::lit(Color{0, 1, 0, 1});
  // By distance alone this material would go first, at z 5 against 50; its higher queue number
  // puts it last.
  late->renderQueue = red->renderQueue + 10;
  items.push_back({box.get(), late.get(), at({0, 0, 5}), 0});
  items.push_back({box.get(), red.get(), at({0, 0, 50}), 0});
  const ViewPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 2u);
  EXPECT_EQ(pass.opaque[0].material, red.get());
  EXPECT_EQ(pass.opaque[1].material, late.get());
}

TEST_F(ViewBatcherTest, MirroredInstancesGetTheirOwnBatch) {
  items.push_back({box.get(), red.get(), at({0, 0, 5}), 0});
  // A scale of -1 on one axis reverses the winding of the triangles, so this box cannot share a
  // draw with the plain one under a single front-face setting.
  items.push_back({box.get(), red.get(), glm::scale(at({1, 0, 5}), {-1, 1, 1}), 0});
  const ViewPass pass = build();
  ASSERT_EQ(pass.opaque.size(), 2u);
  EXPECT_NE(pass.opaque[0].mirrored, pass.opaque[1].mirrored);
}

TEST_F(ViewBatcherTest, SkyOnlyWhenTheCameraClearsToSky) {
  settings.sky = Material::sky({}, {}, {});
  EXPECT_TRUE(build().settings.sky);
  // The sky material is still set; the camera's clear mode alone takes it out of the pass.
  camera.clear = ClearMode::SolidColor;
  EXPECT_FALSE(build().settings.sky);
}

TEST_F(ViewBatcherTest, ItemsWithoutMeshOrMaterialAreSkipped) {
  items.push_back({nullptr, red.get(), at({0, 0, 5}), 0});
  items.push_back({box.get(), nullptr, at({0, 0, 5}), 0});
  // Both incomplete items are placed in full view, so the missing pointer is what leaves them out.
  EXPECT_EQ(build().instanceCount(), 0u);
}

}  // namespace
}  // namespace engine
