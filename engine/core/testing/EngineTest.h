#pragma once
// Test fixture: a clean world, clock and random seed before and after each test.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::reset();
    Random::seed(12345);
  }
  void TearDown() override { World::reset(); }
};

}  // namespace engine::testing
