#pragma once
// A small track for tests: segment templates made by hand, a pool built
// through the frame loop, and a streaming controller on its own object.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

class CreatePoolTerrains;
class TerrainController;
class TerrainInformation;

struct SegmentSpec {
  SegmentSpec(std::string c, float l = 10, std::vector<std::string> alt = {}, int percent = 0, bool menu = true)
      : code(std::move(c)), length(l), alternatives(std::move(alt)), percentRan(percent), supportMenu(menu) {}
  std::string code;
  float length;
  std::vector<std::string> alternatives;
  int percentRan;
  bool supportMenu;
};

class TrackFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A template with the containers a segment needs; its info is returned.
  static engine::GameObject* MakeSegment(const SegmentSpec& shape);
  // Pool of the given templates and themes, built to the end.
  CreatePoolTerrains& BuildPool(const std::vector<SegmentSpec>& segments,
                                const std::vector<std::vector<std::string>>& themes);
  TerrainController& MakeController(std::vector<int> normal, std::vector<int> bonus = {});

  // Codes of the placed segments, oldest first.
  std::vector<std::string> Placed() const;
  // Hides the oldest placed segment and places the next, as a recycle does.
  std::string RecycleOne();

  CreatePoolTerrains* pool = nullptr;
  TerrainController* track = nullptr;
};
