// The real game, headless, on streamed level data: Max runs into each kind
// of pick-up the track places, and the run shows it.
#include <gtest/gtest.h>

#include <functional>

#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/content/track/TrackDataReader.h"
#include "game/hero/HeroController.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/hero/PowerUpTally.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

namespace {

// A straight road of five segments with the item ahead in the hero's lane,
// and a bonus theme of two segments with reward boxes in every lane.
TrackData Road(const std::string& item) {
  // The item name is spliced in as raw text between two literals, so it must be a plain word that
  // needs no JSON escaping. It lands on R1, the second segment of the sequence.
  const std::string road = R"({"name": "Road", "segments": [
      {"code": "R0"}, {"code": "R1", "objects": [{"item": ")" +
                           item + R"(", "lane": 0, "z": 0}]},
      {"code": "R2"}, {"code": "R3"}, {"code": "R4"}],
    "sequence": ["R0", "R1", "R2", "R3", "R4"]})";
  const std::string bonus = R"({"name": "Sky", "bonus": true, "segments": [
      {"code": "B0"}, {"code": "B1", "objects": [{"item": "boxBonus", "lane": -1, "z": 0},
        {"item": "boxBonus", "lane": 0, "z": 0}, {"item": "boxBonus", "lane": 1, "z": 0}]}],
    "sequence": ["B0", "B1"]})";
  // Both themes are loaded for every item, so the single-item cases and the bonus run share the
  // same level data.
  return TrackDataReader::ReadTexts(R"({"values": {"numEditSpeed": 16}, "themes": ["road.json", "sky.json"]})",
                                    {{"road.json", road}, {"sky.json", bonus}});
}

// Tests the condition before each frame and once more after the last, so a state reached in the
// final frame still counts. With `maxFrames` 600 that is ten seconds of game time at 1/60 s a
// frame.
bool RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine::Loop::runFrame(1.f / 60);
  }
  return done();
}

engine::GameObject* Carried(const char* name) {
  return Modules::GetChildGameObject(Modules::mainCharacter.get(), name);
}

struct PickUpCase {
  const char* item;
  TypeItems kind;
  // A plain function pointer, so the lambdas in the table capture nothing and read the game's
  // state when called, after the pick-up.
  bool (*on)();       // the state the pick-up leaves the run in
  const char* model;  // carried by the hero afterwards, or none
  bool panel;         // a timed panel opens
  float worldSpeed;   // the world speed factor afterwards
};

class PowerUpScenario : public ::testing::TestWithParam<PickUpCase> {
 protected:
  // Also runs when an ASSERT leaves the test early, so the next case never inherits a running
  // game.
  void TearDown() override { TrackGame::Stop(); }
};

TEST_P(PowerUpScenario, RunningIntoThePickUpShowsItsEffect) {
  const PickUpCase& c = GetParam();
  // StartOn keeps only a pointer to the data, so it needs a named local; a temporary would be gone
  // before the first frame.
  const TrackData data = Road(c.item);
  // Counting from zero lets the wait below take any value above 0 as a pick-up made in this run.
  PowerUpTally::Clear();
  TrackGame::StartOn(data, 11);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  ASSERT_TRUE(RunUntil([&] { return PowerUpTally::Of(c.kind) > 0; }, 60 * 10)) << "he reaches the " << c.item;
  // The effects are checked one full frame after the tally was seen to rise, not in the same
  // frame.
  engine::Loop::runFrame(1.f / 60);
  EXPECT_TRUE(c.on());
  if (c.model) {
    EXPECT_NE(Carried(c.model), nullptr) << c.model;
  }
  // Compared in both directions: a trampoline that opened a panel fails just as a magnet without
  // one does.
  EXPECT_EQ(PanelShowUseItem::Find(c.kind) != nullptr, c.panel);
  if (c.panel) {
    engine::GameObject* panel = &PanelShowUseItem::Find(c.kind)->gameObject();
    EXPECT_EQ(panel->transform().parent(), &Modules::containMesItems->transform());
    EXPECT_NE(Modules::GetChildGameObject(panel, "Icon"), nullptr);
  }
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, c.worldSpeed);
}

// Each item string has three uses: it is placed on the road, printed in failure messages and
// returned as the case's test name. It therefore has to be unique and made of letters or digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Track, PowerUpScenario,
    ::testing::Values(
        PickUpCase{"sneaker", TypeItems::sneaker, [] { return Modules::usePower; }, "ShoeRight", true, 1},
        PickUpCase{"magnet", TypeItems::magnet, [] { return Modules::useMagnet; }, "Magnet", true, 1},
        PickUpCase{"jetpack", TypeItems::jetpack, [] { return Modules::useRocket; }, "Rocket", true, 2},
        PickUpCase{"hoverbike", TypeItems::hoverbike, [] { return Modules::useCable; }, "Cable", true, 2},
        PickUpCase{"trampoline", TypeItems::trampoline, [] { return Modules::useJumper; }, nullptr, false, 1.5f},
        PickUpCase{"xpoint", TypeItems::xpoint, [] { return Modules::useXPoint && Modules::xPointPlayer == 2; },
                   nullptr, true, 1},
        PickUpCase{"balloon", TypeItems::balloon,
                   [] { return Modules::statusGame == StatusGame::flyScene && TrackGame::Hero()->myHotAirBalloon; },
                   nullptr, false, 1},
        PickUpCase{"headStart", TypeItems::headStart, [] { return Modules::totalHeadStart == 1; }, nullptr, false, 1},
        PickUpCase{"mysteryBox", TypeItems::mysteryBox, [] { return Modules::totalMysteryBox == 1; }, nullptr, false,
                   1}),
    [](const auto& info) { return std::string(info.param.item); });

class BonusRoadScenario : public ::testing::Test {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

TEST_F(BonusRoadScenario, TheRoadBonusLeadsOntoTheBonusRoadAndARewardBoxTakesHimBackDown) {
  const TrackData data = Road("roadBonus");
  PowerUpTally::Clear();
  TrackGame::StartOn(data, 11);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  // The four stocks are summed so the check holds however the prize is split: 3 keys and 4 skis
  // would pass as well as 7 of one kind.
  const int stock = Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
  ASSERT_TRUE(RunUntil([] { return Modules::useBonus; }, 60 * 10));
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  // `useBonus` is already true during the bonusEffect state, so only the return to play, with it
  // still set, marks the arrival.
  ASSERT_TRUE(RunUntil([] { return Modules::useBonus && Modules::statusGame == StatusGame::play; }, 60 * 10))
      << "he lands on the bonus road";
  EXPECT_TRUE(RunUntil([] { return !Modules::panelBGEffectBonus->activeSelf(); }, 60)) << "the flash clears";
  // Nobody steers here; a box in each of the three lanes means he meets one wherever he runs. The
  // limit is 1800 frames, or 30 seconds.
  ASSERT_TRUE(RunUntil([] { return PowerUpTally::Of(TypeItems::boxBonus) > 0; }, 60 * 30)) << "a reward box";
  const int after = Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
  EXPECT_GE(after - stock, 7) << "the prize is in the stock";
  ASSERT_TRUE(RunUntil([] { return !Modules::useBonus && Modules::statusGame == StatusGame::play; }, 60 * 10))
      << "back down";
  EXPECT_TRUE(Modules::runAffterDownBonus);
  HeroController* hero = TrackGame::Hero();
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_NEAR(hero->transform().position().x, 0, 1e-3f);
  // The state is back to play while he may still be in the air, so the landing is awaited
  // separately through the hero's own flags.
  ASSERT_TRUE(RunUntil([&] { return hero->doneJumpHero && !hero->checkFalling; }, 60 * 10)) << "he lands";
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
