#pragma once
// Test fixture: a fresh process (world, clock, seeded random and every other
// registry) before and after each test.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/support/ResetProcess.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { tramble::testing::ResetProcess(); }
  void TearDown() override { tramble::testing::ResetProcess(); }
};

}  // namespace engine::testing
