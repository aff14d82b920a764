/*
 * Gives each race test a fresh platform and a fixed cipher key, so that what a manager saves with
 * verification can be loaded again in the same test.
 */
#pragma once
// A race manager on a scene object, with a preference store to save into.
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/progression/SaveLoadData.h"
#include "game/race/NetworkMagnager.h"
#include "tests/support/EngineTest.h"

class RaceFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::platform::Platform::install(std::make_unique<engine::platform::Platform>(std::filesystem::path()));
    SaveLoadData::khoaBiMat = "abcde";
  }
  // Undoes SetUp in reverse order, removing the platform before the engine's own teardown.
  void TearDown() override {
    engine::platform::Platform::install(nullptr);
    EngineTest::TearDown();
  }
  static NetworkMagnager* Manager(const char* name) {
    return engine::GameObject::create(name)->addComponent<NetworkMagnager>();
  }
};
