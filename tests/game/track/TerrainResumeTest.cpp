/*
 * Saves the point of a run and rebuilds the track from it. A point consists of theme, position and
 * z offset, plus a list of segment codes joined by semicolons that tells which alternatives stood
 * on the track. GetPointRunTerrain returns the numbers and stores the codes in the controller;
 * ResetTerrain reads all four from Modules, so a case has to copy them there before the reset.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Log.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

class TerrainResumeTest : public TrackFixture {
 protected:
  // The alternatives keep the default of 0 percent, so an X twin can only come from a saved code
  // and not from a random draw. NM is the one segment without menu support.
  void SetUp() override {
    TrackFixture::SetUp();
    // Each of P1..P4 may be replaced by its X twin (positions 5..8).
    BuildPool({{"P0"},
               {"P1", 10, {"X1"}},
               {"P2", 10, {"X2"}},
               {"P3", 10, {"X3"}},
               {"P4", 10, {"X4"}},
               {"X1"},
               {"X2"},
               {"X3"},
               {"X4"},
               {"NM", 10, {}, 0, false}},
              {{"P0", "P1", "P2", "P3", "P4", "X1", "X2", "X3", "X4"}, {"P0", "NM", "P1", "P2", "P3"}});
    MakeController({0, 1});
  }
};

TEST_F(TerrainResumeTest, SavedCodesAreReplacedOnePerPlacement) {
  Modules::indexTypeTerrain = 0;
  Modules::indexRunTerrain = 1;
  // Codes are used up one per placement, whether they fit or not. From position 1 on, X1 fits P1,
  // X3 is refused for P2, P3 stays itself and X4 fits P4; the fifth code is left over.
  Modules::pointRunTerrain = -7.5f;
  // X3 is no alternative of P2, and "P3" names the position's own segment.
  Modules::listCodeTerrain = "X1;X3;P3;X4;X1";
  track->ResetTerrain();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"X1", "P2", "P3", "X4"}));
  EXPECT_FLOAT_EQ(track->listShowTerrain.front()->transform().position().z, -7.5f);
  EXPECT_EQ(track->listCodeTerrain, "X1");
}

TEST_F(TerrainResumeTest, PointOfARunRebuildsTheSameTrack) {
  track->ResetTerrain();
  // Recycles once by hand, so P1 at z 10 becomes the front segment; moving the track by -3 then
  // gives the expected point of theme 0, position 1 and z 7.
  track->listShowTerrain.front()->setActive(false);
  track->listShowTerrain.erase(track->listShowTerrain.begin());
  track->AddNewTerrain(true);
  for (auto& s : track->listShowTerrain) s->transform().translate({0, 0, -3});
  const std::string codes = track->GetListCodeTerrainNow();
  const glm::vec4 point = track->GetPointRunTerrain();
  EXPECT_EQ(point, glm::vec4(0, 1, 7, 0));
  EXPECT_EQ(track->listCodeTerrain, codes);
  Modules::indexTypeTerrain = static_cast<int>(point.x);
  Modules::indexRunTerrain = static_cast<int>(point.y);
  Modules::pointRunTerrain = point.z;
  Modules::listCodeTerrain = track->listCodeTerrain;
  track->ResetTerrain();
  EXPECT_EQ(track->GetListCodeTerrainNow(), codes);
  EXPECT_FLOAT_EQ(track->listShowTerrain.front()->transform().position().z, 7);
}

// NM at position 1 cannot open a resumed run, so the point goes back to P0 at position 0, with
// offset 0 and no codes.
TEST_F(TerrainResumeTest, FirstSegmentWithoutMenuSupportResumesAtAnEarlierOne) {
  Modules::indexTypeTerrain = 1;
  Modules::indexRunTerrain = 1;  // "NM" first
  track->ResetTerrain();
  EXPECT_EQ(Placed().front(), "NM");
  EXPECT_EQ(track->GetPointRunTerrain(), glm::vec4(1, 0, 0, 0));
  EXPECT_TRUE(track->listCodeTerrain.empty());
}

TEST_F(TerrainResumeTest, NoPointInsideABonusTheme) {
  // 5 is not among the ordinary themes 0 and 1. The zero result must leave the stored codes
  // untouched.
  track->indexScenesNow = 5;
  track->listCodeTerrain = "keep";
  EXPECT_EQ(track->GetPointRunTerrain(), glm::vec4(0));
  EXPECT_EQ(track->listCodeTerrain, "keep");
}

TEST_F(TerrainResumeTest, StoredThemeThatIsNoOrdinaryThemeStartsThemeZero) {
  struct Case {
    int theme, position;
  } cases[] = {{7, 3}, {-2, 1}, {2, 4}};
  // Covers an index beyond the two themes, a negative one and the first one past the end.
  // Position, offset and codes belong to the refused theme, so they are dropped with it and the
  // track starts at P0, z 0.
  for (const Case& c : cases) {
    // A new capture for each pass, so an earlier message cannot satisfy a later check.
    engine::LogCapture log;
    Modules::indexTypeTerrain = c.theme;
    Modules::indexRunTerrain = c.position;
    Modules::pointRunTerrain = 12;
    Modules::listCodeTerrain = "X1";
    track->listIndexScenesNormal = {0, 1};
    track->ResetTerrain();
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(Placed(), (std::vector<std::string>{"P0", "P1", "P2", "P3"})) << c.theme;
    EXPECT_FLOAT_EQ(track->listShowTerrain.front()->transform().position().z, 0);
    EXPECT_TRUE(log.contains("not an ordinary theme"));
  }
}
