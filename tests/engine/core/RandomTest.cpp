/*
 * Random draws must stay within their ranges, and the same seed must give the same draw again.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomTest, RangesAndReproducibility) {
  engine::Random::seed(7);
  std::set<int> seen;
  bool sawTop = false;
  for (int i = 0; i < 5000; ++i) {
    int v = engine::Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "integer ranges exclude the top";
    seen.insert(v);
    float f = engine::Random::range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
    sawTop |= engine::Random::value() == 1.f;
  }
  // Each of 0, 1 and 2 must turn up in the 5000 draws.
  EXPECT_EQ(seen.size(), 3u);
  // An empty range gives back its lower bound.
  EXPECT_EQ(engine::Random::range(5, 5), 5);
  EXPECT_EQ(engine::Random::range(-3, -2), -3);

  engine::Random::seed(99);
  int a = engine::Random::range(0, 1000);
  engine::Random::seed(99);
  EXPECT_EQ(engine::Random::range(0, 1000), a);
}
