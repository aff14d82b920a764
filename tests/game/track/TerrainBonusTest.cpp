/*
 * Follows the track through the bonus theme and out again: the lead-in laid in reverse order, the
 * turn at position 0, the forward run to the end of the theme and the return to an ordinary one.
 * SetBonusScene starts the lead-in, RecycleOne advances the chain by one segment and gives a code
 * to compare, and SetNewScene changes theme. Speed, bonus flags and the city panel are shared
 * through Modules, so the tests check them along with the chain.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Loop.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

using engine::GameObject;

// Two ordinary themes (0, 1) and a bonus theme (2) of six positions.
class TerrainBonusTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    BuildPool({{"A0"},
               {"A1"},
               {"A2"},
               {"A3"},
               {"A4"},
               {"B0"},
               {"B1"},
               {"B2"},
               {"B3"},
               {"B4"},
               {"C0"},
               {"C1"},
               {"C2"},
               {"C3"},
               {"C4"},
               {"C5"}},
              {{"A0", "A1", "A2", "A3", "A4"}, {"B0", "B1", "B2", "B3", "B4"}, {"C0", "C1", "C2", "C3", "C4", "C5"}});
    MakeController({0, 1}, {2});
    // Must exist before the bonus starts, because the lead-in hides it and leaving shows it again.
    Modules::panelFakeCity = GameObject::create("panelFakeCity");
    track->ResetTerrain();
    // A speed unlike the lead-in's 0 and its steps of 0.75, so its return after the turn can be
    // recognised.
    Modules::speedGame = 1.2f;
  }
};

TEST_F(TerrainBonusTest, LeadInLaysTheThemeBackwardsBehindTheHero) {
  track->SetBonusScene();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"C5", "C4", "C3", "C2", "C1"}));
  // Segments are 10 long, so five of them counted back from 0 put the last at -40.
  EXPECT_FLOAT_EQ(track->listShowTerrain.back()->transform().position().z, -40);
  EXPECT_FALSE(Modules::panelFakeCity->activeSelf());
  EXPECT_FLOAT_EQ(Modules::speedGame, 0);
  EXPECT_EQ(track->runFront, -1);
  // The lead-in speeds up after the banner time, in steps of 0.75.
  engine::Loop::runSeconds(1.6f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
}

TEST_F(TerrainBonusTest, AfterPositionZeroTheChainTurnsAndRunsForward) {
  track->SetBonusScene();
  EXPECT_EQ(RecycleOne(), "C0");
  EXPECT_FALSE(Modules::startBonusRoad);
  // Position -1 is asked for: the chain turns around.
  EXPECT_EQ(RecycleOne(), "C4");
  EXPECT_EQ(Placed(), (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}));
  EXPECT_TRUE(Modules::startBonusRoad);
  EXPECT_EQ(track->runFront, 1);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
  // A call still pending would go on changing the speed that was just restored.
  EXPECT_FALSE(track->isCallPending("UpdateSpeedBack"));
  // The turn reorders the segments, so the spacing of 10 is checked between all neighbours.
  for (int i = 1; i < 5; ++i)
    EXPECT_FLOAT_EQ(
        track->listShowTerrain[i]->transform().position().z - track->listShowTerrain[i - 1]->transform().position().z,
        10);
}

TEST_F(TerrainBonusTest, ReverseScrollRecyclesWhenTheLastComesUpBehind) {
  track->SetBonusScene();
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::useBonus = true;
  Modules::speedGame = 6;
  track->numEditSpeed = 10;  // 60 units per second toward +z
  // Half a second at 60 units per second brings the last segment from -40 to about -10, close
  // enough for one more to be laid behind it.
  engine::Loop::runSeconds(0.5f);
  EXPECT_EQ(Placed().back(), "C0");
  EXPECT_FLOAT_EQ(Modules::scorePlayer, 0);  // no score in reverse
}

TEST_F(TerrainBonusTest, EndOfTheBonusThemePlacesNothingMore) {
  track->SetBonusScene();
  RecycleOne();
  RecycleOne();
  Modules::useBonus = true;
  // C5 is the last position of the theme, so after it there is nothing left to place.
  EXPECT_EQ(RecycleOne(), "C5");
  const std::size_t before = track->listShowTerrain.size();
  // The front segment is taken out by hand, so the count would return to its old value if
  // AddNewTerrain still placed one.
  track->listShowTerrain.front()->setActive(false);
  track->listShowTerrain.erase(track->listShowTerrain.begin());
  track->AddNewTerrain(true);
  EXPECT_EQ(track->listShowTerrain.size(), before - 1);
}

TEST_F(TerrainBonusTest, LeavingReturnsToTheSavedOrdinaryTheme) {
  // Set before the bonus starts, because this is the theme it saves. On leaving, -1 brings that
  // theme back instead of a random one, and the saved index is cleared to -1.
  track->indexScenesNow = 1;
  track->SetBonusScene();
  track->SetNewScene(-1);
  EXPECT_EQ(track->indexScenesNow, 1);
  EXPECT_EQ(track->oldIndexScenesNow, -1);
  EXPECT_TRUE(Modules::panelFakeCity->activeSelf());
  EXPECT_EQ(track->maxShowTerrainFront, 4);
  EXPECT_EQ(Placed().size(), 4u);
  EXPECT_EQ(Placed()[0][0], 'B');
}

TEST_F(TerrainBonusTest, RandomThemeChangeAlwaysPicksAnotherOrdinaryTheme) {
  // The choice is random, so it is repeated; a single change could differ by luck.
  for (int i = 0; i < 10; ++i) {
    const int before = track->indexScenesNow;
    track->SetNewScene(-1);
    EXPECT_NE(track->indexScenesNow, before);
    EXPECT_TRUE(track->indexScenesNow == 0 || track->indexScenesNow == 1);
  }
}

// With no other theme to pick, the current one is laid again instead of searching for a different
// one.
TEST_F(TerrainBonusTest, RandomThemeChangeWithOneOrdinaryThemeKeepsIt) {
  track->listIndexScenesNormal = {0};
  track->SetNewScene(-1);
  EXPECT_EQ(track->indexScenesNow, 0);
  EXPECT_EQ(Placed().size(), 4u);
}

TEST_F(TerrainBonusTest, ThemeChangeCarriesThePositionOn) {
  RecycleOne();  // position 4 placed; 5 is next
  track->SetNewScene(1);
  // Theme 1 has five positions: 5 wraps to 0.
  EXPECT_EQ(Placed(), (std::vector<std::string>{"B0", "B1", "B2", "B3"}));
}
