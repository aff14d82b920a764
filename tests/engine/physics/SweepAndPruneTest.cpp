/*
 * Compares the broad phase with a plain overlap test over a map of the same boxes. Each change is
 * made to both sides, then random areas are queried and the two lists of ids must match exactly.
 * One test scrolls and recycles hundreds of random boxes, the other walks two boxes through
 * growing, shrinking and removal.
 */
#include "engine/physics/SweepAndPrune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace engine {
namespace {

// The broad phase must find exactly what testing every box would find, while
// boxes scroll, change length class, appear and disappear.
class SweepAndPruneTest : public ::testing::Test {
 protected:
  SweepAndPrune broad{16.f};
  std::map<SweepAndPrune::Id, Aabb> truth;
  // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 rng{7};

  Aabb randomBox() {
    std::uniform_real_distribution<float> pos(-200, 200), size(0.2f, 6), rare(0, 1);
    glm::vec3 c(pos(rng) * 0.05f, pos(rng) * 0.02f, pos(rng));
    glm::vec3 h(size(rng), size(rng), rare(rng) < 0.1f ? 40.f : size(rng));  // some ground strips
    return Aabb::around(c, h * 0.5f);
  }
  void expectSameAsBruteForce(const Aabb& area) {
    std::vector<SweepAndPrune::Id> found;
    broad.query(area, found);
    // Query order is left open, so the ids are sorted; the map already yields its own in ascending
    // order. A box reported twice would still fail the comparison.
    std::sort(found.begin(), found.end());
    std::vector<SweepAndPrune::Id> expected;
    for (const auto& [id, b] : truth)
      if (b.overlaps(area)) expected.push_back(id);
    ASSERT_EQ(found, expected);
  }
  void checkQueries() {
    std::uniform_real_distribution<float> pos(-220, 220);
    for (int q = 0; q < 20; ++q) {
      glm::vec3 c(pos(rng) * 0.05f, pos(rng) * 0.02f, pos(rng));
      expectSameAsBruteForce(Aabb::around(c, {1, 2, 1}));
    }
    // A ray straight down through everything at one lane.
    expectSameAsBruteForce(Aabb{{0, -1e4f, 3}, {0, 1e4f, 3}});
  }
};

TEST_F(SweepAndPruneTest, FindsExactlyTheOverlappingBoxesWhileTheTrackScrolls) {
  // The assignment yields the stored box, so both sides receive the same one.
  for (SweepAndPrune::Id id = 0; id < 300; ++id) broad.insert(id, truth[id] = randomBox());
  checkQueries();
  std::uniform_int_distribution<SweepAndPrune::Id> pick(0, 299);
  for (int frame = 0; frame < 60; ++frame) {
    for (auto& [id, b] : truth) {
      b.min.z -= 0.6f;
      b.max.z -= 0.6f;
      broad.update(id, b);
    }
    // A recycled segment: a few boxes leave and come back far ahead.
    for (int k = 0; k < 3; ++k) {
      SweepAndPrune::Id id = pick(rng);
      broad.remove(id);
      truth.erase(id);
      // The first pick of each frame stays out, so the set shrinks over time. A later pick may hit
      // an id that is already gone, so removing an absent id must do no harm.
      if (k != 0) broad.insert(id, truth[id] = randomBox());
    }
    checkQueries();
  }
  EXPECT_EQ(broad.size(), truth.size());
}

TEST_F(SweepAndPruneTest, ABoxThatGrowsLongOrShrinksBackIsStillFound) {
  broad.insert(1, truth[1] = Aabb::around({0, 0, 0}, {1, 1, 1}));
  broad.insert(2, truth[2] = Aabb::around({0, 0, 50}, {1, 1, 1}));
  broad.update(1, truth[1] = Aabb::around({0, 0, 30}, {1, 1, 30}));
  // Box 1 now spans z = 0 to 60, so this area around 55 meets it although its centre is 25 away.
  expectSameAsBruteForce(Aabb::around({0, 0, 55}, {1, 1, 1}));
  broad.update(1, truth[1] = Aabb::around({0, 0, 30}, {1, 1, 1}));
  expectSameAsBruteForce(Aabb::around({0, 0, 30}, {1, 1, 1}));
  broad.remove(2);
  truth.erase(2);
  // Removing the same id again must change nothing.
  broad.remove(2);
  expectSameAsBruteForce(Aabb::around({0, 0, 50}, {1, 1, 1}));
  EXPECT_FALSE(broad.contains(2));
}

}  // namespace
}  // namespace engine
