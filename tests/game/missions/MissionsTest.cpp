// Missions and challenges as a run meets them: records taken strictly,
// tokens counted within one run, letters only in order, and the reward rule
// shared with the bonus road.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/missions/MissionsChallenge.h"
#include "game/missions/OfferRecords.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"

namespace {

// Used twice: as the set of letters a challenge word may use, and as the source of one
// listChallenge entry per letter. It holds capitals only, which is why a word such as "RuN" is
// refused.
const std::string kAtoZ = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One record text and whether it should parse. The name becomes part of the generated test's name,
// so within a suite it must be unique and use only letters, digits and underscores.
struct RecordCase {
  const char* name;
  const char* record;
  bool accepted;
};

class MissionRecord : public ::testing::TestWithParam<RecordCase> {};

// The 13 is the number of mission kinds, and kinds count from zero: 12 is the last one accepted
// and 13 the first one refused.
TEST_P(MissionRecord, IsAnOfferOnlyWhenEveryFieldFits) {
  EXPECT_EQ(OfferRecords::Mission(GetParam().record, 13).has_value(), GetParam().accepted);
}

// Each refused record but "null" is the valid one with a single thing changed, so a failure points
// at one rule. The third field is the kind, the fourth the count, the fifth the reward kind (0 to
// 4) and the sixth the amount. Numbers must be bare digits: a sign, a space or an empty field
// refuses the whole record.
INSTANTIATE_TEST_SUITE_P(
    Records, MissionRecord,
    ::testing::Values(RecordCase{"valid", "7;2;1;10;0;250", true}, RecordCase{"last_kind", "1;1;12;5;4;1", true},
                      RecordCase{"five_fields", "7;2;1;10;0", false},
                      RecordCase{"seven_fields", "7;2;1;10;0;250;9", false},
                      RecordCase{"kind_out_of_range", "7;2;13;10;0;250", false},
                      RecordCase{"count_zero", "7;2;1;0;0;250", false},
                      RecordCase{"reward_kind_5", "7;2;1;10;5;250", false},
                      RecordCase{"signed", "7;2;1;-10;0;250", false}, RecordCase{"spaces", "7;2;1; 10;0;250", false},
                      RecordCase{"empty_amount", "7;2;1;10;0;", false}, RecordCase{"null", "null", false}),
    [](const auto& info) { return std::string(info.param.name); });

class ChallengeRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ChallengeRecord, IsAnOfferOnlyWhenEveryFieldFits) {
  EXPECT_EQ(OfferRecords::Challenge(GetParam().record, kAtoZ).has_value(), GetParam().accepted);
}

// The third field is the word, the fourth the reward kind and the fifth the "min,max" range. Equal
// ends such as 10,10 are accepted, while 500,200 is not. An extra field refuses the record even
// when the first five are good.
INSTANTIATE_TEST_SUITE_P(Records, ChallengeRecord,
                         ::testing::Values(RecordCase{"valid", "3;1;RUN;0;200,500", true},
                                           RecordCase{"equal_range", "3;1;LOOP;1;10,10", true},
                                           RecordCase{"empty_word", "3;1;;0;200,500", false},
                                           RecordCase{"letter_without_model", "3;1;RuN;0;200,500", false},
                                           RecordCase{"min_above_max", "3;1;RUN;0;500,200", false},
                                           RecordCase{"one_number", "3;1;RUN;0;500", false},
                                           RecordCase{"reward_kind_7", "3;1;RUN;7;1,2", false},
                                           RecordCase{"six_fields", "3;1;RUN;0;200,500;x", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fills the lists that stored records are checked against: thirteen mission kinds and a model for
// each letter A to Z. Without them the records used below would have no kind or letter to match.
class Missions : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 13; ++i) Modules::listMissions.push_back({nullptr, nullptr});
    for (char c : kAtoZ) Modules::listChallenge.push_back({std::string(1, c), engine::GameObject::createTemplate("L")});
  }

  // Both records must be in place before the resets, which read them from Modules. An empty string
  // means that side has no offer.
  void Activate(const std::string& mission, const std::string& challenge) {
    Modules::dataMissionsUse = mission;
    Modules::dataChallengeUse = challenge;
    MissionsChallenge::ResetMissions();
    MissionsChallenge::ResetChallenge();
  }
};

// Kind 40 lies beyond the thirteen entries, and the 2 in "R2D2" has no letter model. The resets
// clear such a record instead of starting a run with it.
TEST_F(Missions, AStoredRecordThatNoLongerFitsIsDropped) {
  Activate("7;2;40;10;0;250", "3;1;R2D2;0;1,2");
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_TRUE(Modules::dataChallengeUse.empty());
}

// The upper end is exclusive, so 200,500 gives 200 to 499. The draw is random, hence the fifty
// runs.
TEST_F(Missions, ChallengeRewardIsDrawnFromTheRangeEachRun) {
  for (int run = 0; run < 50; ++run) {
    Activate("", "3;1;RUN;0;200,500");
    EXPECT_GE(Modules::totalBonusChallenge, 200);
    EXPECT_LT(Modules::totalBonusChallenge, 500);
  }
}

TEST_F(Missions, ProgressStartsOverWithEveryRun) {
  Activate("7;2;1;10;0;250", "");
  Modules::runItemMissions = 9;  // the run ended at 9 of 10
  // Only the reset is repeated; the stored record stays. The count falls from 9 to 0, and the kind
  // 1, the goal 10 and the reward 250 are read from the record again.
  MissionsChallenge::ResetMissions();
  EXPECT_EQ(Modules::runItemMissions, 0);
  EXPECT_EQ(Modules::totalItemMissions, 10);
  EXPECT_EQ(Modules::indexItemMissions, 1);
  EXPECT_EQ(Modules::totalBonusMissions, 250);
}

// Builds the small part of the panel the display needs: a Content object with one Text child. One
// picked letter out of three shows that colouring goes by letter and that the word's order is
// kept.
TEST_F(Missions, WordDisplayColoursThePickedLetters) {
  engine::GameObject* panel = engine::GameObject::create("panelChallenge");
  engine::GameObject* content = engine::GameObject::create("Content", &panel->transform());
  engine::GameObject::create("Text", &content->transform())->addComponent<engine::Text>();
  Modules::panelChallenge = panel;
  Activate("", "3;1;RUN;0;200,500");
  Modules::listTextColect = {"R"};
  MissionsChallenge::UpdateValueChallenge();
  // No frame runs between the two calls, so the first set of letters must leave Content at once.
  // Otherwise the list below would hold more than R, U, N.
  MissionsChallenge::UpdateValueChallenge();  // again: the old copies go
  std::vector<std::string> letters;
  std::vector<bool> yellow;
  for (engine::Transform* child : content->transform().children()) {
    auto* text = child->gameObject().getComponent<engine::Text>();
    letters.push_back(text->text);
    // Green above 0.9 is what tells a picked letter from one still to be found.
    yellow.push_back(text->color.g > 0.9f);
  }
  EXPECT_EQ(letters, (std::vector<std::string>{"R", "U", "N"}));
  EXPECT_EQ(yellow, (std::vector<bool>{true, false, false}));
}

// The applied amount and the change in stock are kept apart, because a cap can make them differ.
struct RewardCase {
  int kind;
  int value;
  int applied;
  int stockBefore;
  int stockAfter;
};

class Reward : public engine::testing::EngineTest, public ::testing::WithParamInterface<RewardCase> {};

// Returns a reference, so the test sets and reads the same counter through it. Any kind other than
// 0 to 3 ends at the score booster.
int& Stock(int kind) {
  switch (kind) {
    case 0: return Modules::totalCoin;
    case 1: return Modules::totalKey;
    case 2: return Modules::totalSkis;
    case 3: return Modules::totalHeadStart;
    default: return Modules::totalScoreBooster;
  }
}

TEST_P(Reward, PaysByKindWithTheCoinRuleAndTheStockCaps) {
  const RewardCase& c = GetParam();
  Stock(c.kind) = c.stockBefore;
  EXPECT_EQ(MissionsChallenge::BonusMissionsChallenge(c.kind, "", c.value), c.applied);
  EXPECT_EQ(Stock(c.kind), c.stockAfter);
}

// Coins go to whole hundreds, a half to the even hundred and never below 100: 30 gives 100, 150
// gives 200, 250 gives 200 and 350 gives 400. Other kinds keep their value, but the stock stops at
// its cap: 9990 skis plus 15 end at 9999, 3 head starts plus 10 at 10, and 6 score boosters plus 3
// at 7. The call still returns the full 15, 10 or 3.
INSTANTIATE_TEST_SUITE_P(Kinds, Reward,
                         ::testing::Values(RewardCase{0, 30, 100, 0, 100}, RewardCase{0, 150, 200, 0, 200},
                                           RewardCase{0, 350, 400, 0, 400}, RewardCase{0, 250, 200, 5, 205},
                                           RewardCase{1, 15, 15, 1, 16}, RewardCase{2, 15, 15, 9990, 9999},
                                           RewardCase{3, 10, 10, 3, 10}, RewardCase{4, 3, 3, 6, 7}));

}  // namespace
