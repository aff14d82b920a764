/*
 * Runs the fence lamp through simulated game time and reads its state back from the material on
 * its mesh. The fixture builds a lamp from named materials, then steps the loop in short frames
 * and notes each light with the time it came on. The tests compare that record, or the lamp's
 * fields after one frame, with the expected cycle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/ChangeLightFence.h"

namespace {

class FenceLightTest : public EffectsFixture {
 protected:
  struct Change {
    std::string light;
    float at;
  };

  ChangeLightFence* fence(bool withYellow) {
    auto* post = engine::GameObject::create("Fence");
    mesh = post->addComponent<engine::MeshRenderer>(nullptr, green);  // not what the flags say
    auto* light = post->addComponent<ChangeLightFence>();
    light->lightRed = red;
    light->lightGreen = green;
    // Otherwise the yellow material stays null, which shortens the cycle to red and green.
    if (withYellow) light->lightYellow = yellow;
    light->lightRedNow = false;
    return light;
  }

  // Every light shown over `seconds`, with the game time it came on.
  std::vector<Change> watch(float seconds) {
    std::vector<Change> seen;
    for (float t = 0; t < seconds; t += 0.05f) {
      engine::Loop::runFrame(0.05f);
      const std::string now = mesh->material ? mesh->material->name() : "none";
      // Only changes are recorded. A light can be noted up to one 0.05 s frame late, hence the
      // 0.06 tolerance on the hold times.
      if (seen.empty() || seen.back().light != now) seen.push_back({now, engine::Time::time()});
    }
    return seen;
  }

  std::shared_ptr<engine::Material> red = engine::Material::lit({1, 0, 0, 1}, "red");
  std::shared_ptr<engine::Material> green = engine::Material::lit({0, 1, 0, 1}, "green");
  std::shared_ptr<engine::Material> yellow = engine::Material::lit({1, 1, 0, 1}, "yellow");
  engine::MeshRenderer* mesh = nullptr;
};

TEST_F(FenceLightTest, CyclesThroughItsLightsEachHeldFiveToTenSeconds) {
  struct Case {
    bool withYellow;
    std::vector<std::string> cycle;
  } cases[] = {
      {true, {"red", "green", "yellow", "red", "green", "yellow", "red"}},
      {false, {"red", "green", "red", "green", "red", "green", "red"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withYellow ? "with yellow" : "without yellow");
    engine::World::reset();
    fence(c.withYellow);
    // Six holds of at most 10 s are over by about 60 s, so 61 s is enough to reach the seventh
    // light.
    const std::vector<Change> seen = watch(61);
    ASSERT_GE(seen.size(), c.cycle.size());
    for (size_t i = 0; i < c.cycle.size(); ++i) EXPECT_EQ(seen[i].light, c.cycle[i]) << i;
    // The last light is not measured, since the end of the watch cuts its hold short.
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
      const float held = seen[i + 1].at - seen[i].at;
      EXPECT_GE(held, 5 - 0.06f) << seen[i].light << " " << i;
      EXPECT_LE(held, 10 + 0.06f) << seen[i].light << " " << i;
    }
  }
}

TEST_F(FenceLightTest, StartsOnRedWhateverTheSceneSet) {
  ChangeLightFence* light = fence(true);
  engine::Loop::runFrame(0.02f);
  EXPECT_TRUE(light->lightRedNow);
  EXPECT_EQ(mesh->material, red) << "the lamp agrees with the flag";
  EXPECT_EQ(light->myMesh.get(), mesh) << "found on its own object";
}

}  // namespace
