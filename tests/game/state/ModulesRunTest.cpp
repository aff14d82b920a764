// The run lifecycle routines of the record: revive prices and what a revive
// restores, what game over hands on, power-up durations, the head-start lock
// and the resume point. The layers above are stood in through their hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ModulesTesting.h"

namespace {

namespace hooks = LifecycleHooks;

// Hears what the routines send to scene objects by name, and tells the item
// code of an in-run button.
class Probe : public engine::Component {
 public:
  // Calls are kept in the order they arrive, so a test can check the order as well as that nothing
  // was called twice.
  std::vector<std::string> heard;
  std::string code;

  void CallStart() { heard.push_back("CallStart"); }
  void ReStart() { heard.push_back("ReStart"); }
  void ResetItemUse() { heard.push_back("ResetItemUse"); }

  // The table ties each name to a member, so a call by name reaches this probe. It is static
  // because the caller gets a pointer that must stay valid after the function returns.
  const engine::MethodTable* methods() const override {
    static const auto table = engine::MethodTable::of<Probe>(
        {{"CallStart", &Probe::CallStart}, {"ReStart", &Probe::ReStart}, {"ResetItemUse", &Probe::ResetItemUse}});
    return &table;
  }
};

class RunLifecycle : public engine::testing::EngineTest {
 protected:
  // The hooks are emptied before the three counters are filled in; the other way round the
  // counters would be wiped and the save counts would stay at zero. Hooks that a test does not
  // fill stay empty, and the routines have to cope with that.
  void SetUp() override {
    EngineTest::SetUp();
    ModulesTesting::RestoreDefaults();
    engine::HookRegistry::clearAll();
    hooks::saveKey.fill([this] { ++keySaves; });
    hooks::saveCoin.fill([this] { ++coinSaves; });
    hooks::saveScore.fill([this] { ++scoreSaves; });
  }
  // The counters capture this fixture, which googletest destroys after the test, so the hooks must
  // be emptied here. One left filled would write to a dead object when a later test triggers a
  // save.
  void TearDown() override {
    engine::HookRegistry::clearAll();
    ModulesTesting::RestoreDefaults();
    EngineTest::TearDown();
  }

  // Puts the run into the state a revive needs; in play it is refused. A revive that succeeds sets
  // the state back to play, so a test has to crash again before the next one.
  static void Crash() { Modules::statusGame = StatusGame::over; }

  // A page container with the page's probe on its "MainCamera".
  static engine::GameObject* Page(const char* name, Probe** page) {
    // The container starts inactive, so finding it active later means that game over opened it.
    // With a null `page` the camera gets no probe, which stands for a page that is not built.
    engine::GameObject* container = engine::GameObject::create(name);
    auto* cam = engine::GameObject::create("MainCamera", &container->transform());
    if (page) *page = cam->addComponent<Probe>();
    container->setActive(false);
    return container;
  }

  // googletest makes a new fixture for each test, so the counts start at zero there. A loop over
  // cases inside one test has to reset them itself.
  int keySaves = 0;
  int coinSaves = 0;
  int scoreSaves = 0;
};

// --- Revives ---------------------------------------------------------------

TEST_F(RunLifecycle, EveryReviveDoublesTheNextPriceVideoRevivesIncluded) {
  Modules::totalKey = 20;
  struct Revive {
    bool video;
    int keysAfter;
  };
  // The price starts at 1 key and doubles with each revive: 20 - 1 = 19, then 19 - 2 = 17. The
  // video revive costs no keys but still uses up the price of 4, so the last one costs 8 and
  // leaves 17 - 8 = 9.
  for (Revive r : {Revive{false, 19}, Revive{false, 17}, Revive{true, 17}, Revive{false, 9}}) {
    Crash();
    if (r.video)
      Modules::HandleRebornWin();
    else
      EXPECT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, r.keysAfter);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
  }
  // The count that sets the price includes the video revive, so it reaches 4, while the keys are
  // saved only three times because that revive leaves them alone.
  EXPECT_EQ(Modules::timeSaveMe, 4);
  EXPECT_EQ(keySaves, 3) << "the keys are saved after each paid revive";
}

TEST_F(RunLifecycle, ExactlyThePriceLeavesNoKeysAndTooFewChangeNothing) {
  Modules::totalKey = 2;
  // One earlier revive makes the price 2, exactly the keys held. The next would cost 4 with none
  // left, and the refusal must leave the count at 2, the state at over and the number of saves at
  // 1.
  Modules::timeSaveMe = 1;
  Crash();
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 0);
  Crash();
  EXPECT_FALSE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 0);
  EXPECT_EQ(Modules::timeSaveMe, 2);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(keySaves, 1);
}

// The state decides as well as the keys: the default 10 keys would easily pay the first price of
// 1, yet none are taken. The count must stay at 0 too, or a refused revive would raise the price
// of the next one.
TEST_F(RunLifecycle, ARunThatIsNotOverCannotBeRevived) {
  Modules::statusGame = StatusGame::play;
  EXPECT_FALSE(Modules::HandleReborn());
  Modules::HandleRebornWin();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::timeSaveMe, 0);
}

// In a tool or a test scene the layers above are missing: the revive still
// happens, and each missing part is named once, not at every revive.
TEST_F(RunLifecycle, WithTheLayersAboveMissingAReviveStillHappensAndSaysWhatIsMissingOnce) {
  Modules::mainCharacter = engine::GameObject::create("Hero");
  // Two revives cost 1 + 2 keys, so 2 of the 5 are left. Payment works the same whether or not the
  // hooks for hero, items and chaser are filled.
  Modules::totalKey = 5;
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    Crash();
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
  }
  EXPECT_EQ(Modules::totalKey, 2);
  for (const char* missing :
       {"HeroController.ResetItemUse", "HeroController.ReStart", "ClearAround.Around", "EnemyController.ReStart"}) {
    int said = 0;
    // The whole line has to match, and each match adds 1. Two revives with a sum of exactly 1 show
    // that the part was named the first time and not repeated.
    for (const auto& line : log.lines()) said += line == std::string("not built yet: ") + missing;
    EXPECT_EQ(said, 1) << missing;
  }
}

TEST_F(RunLifecycle, AReviveRestartsHeroAndChaserAndClearsAroundHim) {
  engine::GameObject* hero = engine::GameObject::create("Hero");
  hero->transform().setPosition({0, 2, 0});
  auto* heroProbe = hero->addComponent<Probe>();
  Modules::mainCharacter = hero;
  Modules::panelCrackGlass = engine::GameObject::create("panelCrackGlass");
  Modules::speedGame = 1.2f;
  Modules::useMagnet = Modules::useSkis = Modules::useCable = true;
  // Both values start at 0, which differs from the 1 and 2 expected below, so the checks pass only
  // if the revive really writes them.
  Modules::speedAddMoreUse = 0;
  Modules::distanceEnemy = 0;
  // The starting values differ from what the hook should receive, so a hook that is never called
  // fails the checks on place and radius.
  glm::vec3 clearedAt{-1};
  float clearedRadius = 0;
  hooks::clearAround.fill([&](glm::vec3 c, float r) {
    clearedAt = c;
    clearedRadius = r;
  });
  std::vector<bool> chaser;
  // Each call adds an entry, so comparing with a list of one false proves both that the chaser
  // restarts once and that it does not start near.
  hooks::restartChaser.fill([&](bool near) { chaser.push_back(near); });
  // This hook and the next write into the same list, which makes their order visible: item use is
  // reset before the hero restarts.
  hooks::resetItemUse.fill([&] { heroProbe->heard.push_back("ResetItemUse"); });
  hooks::restartHero.fill([&] { heroProbe->heard.push_back("ReStart"); });
  Crash();
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(heroProbe->heard, (std::vector<std::string>{"ResetItemUse", "ReStart"}));
  EXPECT_FALSE(Modules::useMagnet || Modules::useSkis || Modules::useCable);
  EXPECT_EQ(Modules::speedAddMoreUse, 1);
  EXPECT_EQ(Modules::distanceEnemy, 2) << "the chaser starts far behind";
  EXPECT_FALSE(Modules::panelCrackGlass->activeSelf());
  EXPECT_EQ(clearedAt, glm::vec3(0, 2, 0));
  EXPECT_FLOAT_EQ(clearedRadius, 120);
  EXPECT_EQ(chaser, std::vector<bool>{false});
}

// --- Game over -------------------------------------------------------------

TEST_F(RunLifecycle, GameOverBanksTheCoins) {
  // The run's coins are added to the bank rather than replacing it: 5 + 37 = 42.
  Modules::totalCoin = 5;
  Modules::coinPlayer = 37;
  Crash();
  Modules::HandleGameOver();
  EXPECT_EQ(Modules::totalCoin, 42);
  EXPECT_EQ(coinSaves, 1);
  EXPECT_TRUE(Modules::showScorePlay) << "the results count up the run";
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

// A crash ends nearly every run: its score must still be able to set the best.
TEST_F(RunLifecycle, GameOverRaisesTheBestScoreOnlyWhenTheRunBeatIt) {
  // A tie does not count as beating the best: with 5000 against 5000 the score stays and nothing
  // is saved. A save therefore goes with a changed best score only.
  struct Case {
    float best, run, after;
    int saves;
  } cases[] = {{100, 5000, 5000, 1}, {8000, 5000, 8000, 0}, {5000, 5000, 5000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best " << c.best << ", run " << c.run);
    Modules::totalScore = c.best;
    Modules::scorePlayer = c.run;
    scoreSaves = 0;
    Crash();
    Modules::HandleGameOver();
    EXPECT_FLOAT_EQ(Modules::totalScore, c.after);
    EXPECT_EQ(scoreSaves, c.saves);
  }
}

// The last field is the expected outcome, not an input. It is true only when there is at least one
// box and the box page can take the call.
struct OverCase {
  const char* name;
  int boxes;
  bool boxPageBuilt;
  bool boxesFirst;
};

class GameOverPage : public RunLifecycle, public ::testing::WithParamInterface<OverCase> {};

TEST_P(GameOverPage, LeadsToTheMysteryBoxesOnlyWhenThereAreSome) {
  Probe* results = nullptr;
  Probe* boxes = nullptr;
  Modules::containMainGame = engine::GameObject::create("containMainGame");
  Modules::containAchievement = Page("containAchievement", &results);
  // Without a probe nothing on the camera answers CallStart. Game over must then show the results
  // although a box is waiting, or the player would be left on a page that does nothing.
  Modules::containOpenBox = Page("containOpenBox", GetParam().boxPageBuilt ? &boxes : nullptr);
  Modules::totalMysteryBox = GetParam().boxes;
  // A value from elsewhere, so the last check can tell whether game over redirected the box page
  // to the results or left the field alone.
  Modules::nextPageOpenBox = "ShopItems";
  Crash();
  Modules::HandleGameOver();
  EXPECT_FALSE(Modules::containMainGame->activeSelf());
  const bool first = GetParam().boxesFirst;
  EXPECT_EQ(Modules::containOpenBox->activeSelf(), first);
  EXPECT_EQ(Modules::containAchievement->activeSelf(), !first);
  // The results page is started right away only when it opens first. With boxes first it hears
  // nothing yet, and "ShowAchievement" in nextPageOpenBox is what leads there afterwards.
  EXPECT_EQ(results->heard.size(), first ? 0u : 1u);
  if (boxes) {
    EXPECT_EQ(boxes->heard.size(), first ? 1u : 0u);
  }
  EXPECT_EQ(Modules::nextPageOpenBox, first ? "ShowAchievement" : "ShopItems");
}

// googletest adds the returned name to the test's name, so the names must be unique within the
// suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(State, GameOverPage,
                         ::testing::Values(OverCase{"no_box", 0, true, false}, OverCase{"one_box", 1, true, true},
                                           OverCase{"box_page_missing", 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Power-up durations and physics steps -----------------------------------

struct DurationCase {
  const char* name;
  TypeItems kind;
  // Points at the static member that holds the level for this kind. The test writes through it, so
  // a duration that reads another kind's level comes out wrong; the fixture restores the value
  // afterwards.
  int* level;
  int value;
  FloatPair seconds;
};

class ItemDuration : public RunLifecycle, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ItemDuration, GrowsThreeSecondsAtBothEndsPerLevel) {
  *GetParam().level = GetParam().value;
  EXPECT_EQ(Modules::GetTimeItemUse(GetParam().kind), GetParam().seconds);
}

// Level 2 of the hoverbike gives 5 + 3 * 2 = 11 and 10 + 3 * 2 = 16 seconds. The hoverboard starts
// from 10 and 12 instead, so level 10 gives 40 and 42, and a kind without a duration of its own,
// such as coin, uses the hoverboard's: 13 and 15 at level 1.
INSTANTIATE_TEST_SUITE_P(
    State, ItemDuration,
    ::testing::Values(DurationCase{"hoverbike_2", TypeItems::hoverbike, &Modules::levelUpgradeCable, 2, {11, 16}},
                      DurationCase{"sneaker_10", TypeItems::sneaker, &Modules::levelUpgradePower, 10, {35, 40}},
                      DurationCase{"hoverboard_10", TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, {40, 42}},
                      DurationCase{"magnet_1", TypeItems::magnet, &Modules::levelUpgradeMagnet, 1, {8, 13}},
                      DurationCase{"jetpack_3", TypeItems::jetpack, &Modules::levelUpgradeRocket, 3, {14, 19}},
                      DurationCase{"xpoint_4", TypeItems::xpoint, &Modules::levelUpgradeXPoint, 4, {17, 22}},
                      DurationCase{
                          "other_kinds_as_hoverboard", TypeItems::coin, &Modules::levelUpgradeSkis, 1, {13, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// One second is 50 steps, so 3 s must give 150. The float nearest to 0.02 lies slightly below it,
// which puts the exact quotient just above 150; simply rounding up would give 151.
TEST_F(RunLifecycle, SecondsBecomeWholePhysicsSteps) {
  // The 0.02 s step is not exact as a float; whole results must not gain a step.
  for (auto [seconds, steps] :
       {std::pair{3, 150}, std::pair{10, 500}, std::pair{1, 50}, std::pair{0, 0}, std::pair{3600, 180000}})
    EXPECT_EQ(Modules::SecondsToTimePerFrame(seconds), steps) << seconds << " s";
}

// --- Head-start lock ---------------------------------------------------------

TEST_F(RunLifecycle, ForbiddingTheHoverbikeTwiceChangesTheLockOnce) {
  Modules::containButtonBuy = engine::GameObject::create("containButtonBuy");
  // The lock is found through the code this hook returns, not through the object's name, so each
  // button under the container needs a probe to answer.
  hooks::itemButtonCode.fill([](const engine::GameObject& b) { return b.getComponent<Probe>()->code; });
  // Builds a button with its lock open: the icon's image is disabled and the chain below it is
  // inactive. It returns the lock, not the button, because the checks look only at the lock.
  auto button = [](const char* code) {
    engine::GameObject* b = engine::GameObject::create(code, &Modules::containButtonBuy->transform());
    b->addComponent<Probe>()->code = code;
    engine::GameObject* lock = engine::GameObject::create("IconLock", &b->transform());
    lock->addComponent<engine::Image>()->setEnabled(false);
    engine::GameObject::create("Chain", &lock->transform())->setActive(false);
    return lock;
  };
  engine::GameObject* headStart = button("headStart");
  engine::GameObject* booster = button("scoreBooster");
  // A lock counts as closed only when both parts show, the enabled image and the active chain, so
  // a half-drawn lock fails the check.
  auto locked = [](engine::GameObject* lock) {
    return lock->getComponent<engine::Image>()->isEnabled() && lock->transform().child(0)->gameObject().activeSelf();
  };

  Modules::SetAllowHoverbike(false);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_TRUE(locked(headStart));
  EXPECT_FALSE(locked(booster)) << "only the head-start button locks";
  // The image is switched off by hand so that a second call that draws the lock again would be
  // noticed. The call must see that the value has not changed and leave the button alone.
  headStart->getComponent<engine::Image>()->setEnabled(false);
  Modules::SetAllowHoverbike(false);
  EXPECT_FALSE(headStart->getComponent<engine::Image>()->isEnabled()) << "a second call changes nothing";
  // The image is already off from the step above, so the chain is the part that shows the lock
  // really opening.
  Modules::SetAllowHoverbike(true);
  EXPECT_FALSE(headStart->transform().child(0)->gameObject().activeSelf());
}

// --- Resume point ------------------------------------------------------------

struct ResumeCase {
  const char* name;
  // The parts are, in order, the theme, the position, pointRunTerrain and pointHeroTerrain. The
  // first two are rounded to whole numbers, the last two are kept as they are.
  glm::vec4 point;
  bool stored;
  int theme, position;
};

class ResumePoint : public RunLifecycle, public ::testing::WithParamInterface<ResumeCase> {};

// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The check comes after
// rounding: -0.4 becomes 0 and is kept, while -0.6 becomes -1 and the whole point is refused
// without a save.
TEST_P(ResumePoint, IsKeptOnlyAtAPositionThatRoundsToZeroOrMore) {
  int saves = 0;
  hooks::saveResumePoint.fill([&] { ++saves; });
  const glm::vec4 point = GetParam().point;
  hooks::getPointRunTerrain.fill([point]() -> std::optional<hooks::Resume> { return hooks::Resume{point, "A01;B02"}; });
  // Old values that none of the stored cases produce. The negative case expects exactly these
  // back, which shows that a refused point changes no field, not even the theme, which was valid.
  Modules::indexTypeTerrain = 7;
  Modules::indexRunTerrain = 9;
  Modules::listCodeTerrain = "old";
  Modules::UpdateIndexRunTerrain();
  EXPECT_EQ(saves, GetParam().stored ? 1 : 0);
  EXPECT_EQ(Modules::indexTypeTerrain, GetParam().theme);
  EXPECT_EQ(Modules::indexRunTerrain, GetParam().position);
  EXPECT_EQ(Modules::listCodeTerrain, GetParam().stored ? "A01;B02" : "old");
  if (GetParam().stored) {
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, GetParam().point.z);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, GetParam().point.w);
  }
}

INSTANTIATE_TEST_SUITE_P(State, ResumePoint,
                         ::testing::Values(ResumeCase{"whole", {1, 4, 12.5f, 3.25f}, true, 1, 4},
                                           ResumeCase{"half_to_even_down", {2.5f, 2.5f, 0, 0}, true, 2, 2},
                                           ResumeCase{"half_to_even_up", {1, 3.5f, 0, 0}, true, 1, 4},
                                           ResumeCase{"just_below_zero", {1, -0.4f, 0, 0}, true, 1, 0},
                                           ResumeCase{"negative", {1, -0.6f, 0, 0}, false, 7, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunLifecycle, WithoutATrackTheResumePointStays) {
  // The hook is filled but answers with an empty optional, which is a different case from a
  // missing hook and from a point that is refused for its position.
  hooks::getPointRunTerrain.fill([] { return std::optional<hooks::Resume>(); });
  Modules::indexRunTerrain = 9;
  Modules::UpdateIndexRunTerrain();
  EXPECT_EQ(Modules::indexRunTerrain, 9);
}

// --- Reset -------------------------------------------------------------------

TEST_F(RunLifecycle, AResetClearsTheRunsButtonsPanelsAndTutorial) {
  Modules::containButtonBuy = engine::GameObject::create("containButtonBuy");
  Modules::containMesItems = engine::GameObject::create("containMesItems");
  engine::GameObject::create("ButtonItemBuy", &Modules::containButtonBuy->transform());
  engine::GameObject::create("PanelShowUseItem", &Modules::containMesItems->transform());
  Modules::panelBonus = engine::GameObject::create("panelBonus");
  engine::GameObject* guide = engine::GameObject::create("panelGameGuide");
  engine::GameObject::create("TextGuide", &guide->transform())->addComponent<engine::Text>()->text = "Roll";
  // The guide is left as if a later step had been showing: another text and a hidden icon. The
  // reset has to bring back the first step, with the icon object active again but its image
  // disabled.
  engine::GameObject* icon = engine::GameObject::create("IconItemBuy", &guide->transform());
  icon->addComponent<engine::Image>();
  icon->setActive(false);
  Modules::panelGameGuide = guide;
  Modules::textXPointPlay = engine::GameObject::create("textXPointPlay")->addComponent<engine::Text>();
  // Together with the text object above, this checks that the reset also refreshes the label,
  // which must read "x1" and not keep the 4 of the last run.
  Modules::xPointPlayer = 4;
  Modules::timeSaveMe = 3;
  Modules::totalMysteryBox = 2;
  Modules::stepGuide = 3;
  Modules::statusGame = StatusGame::over;

  Modules::ResetGame();
  // One frame runs before the children are counted, so objects whose removal takes effect during
  // the frame are gone by then.
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_EQ(Modules::timeSaveMe, 0) << "the revive price starts over";
  EXPECT_EQ(Modules::totalMysteryBox, 0);
  EXPECT_EQ(Modules::containButtonBuy->transform().childCount(), 0u);
  EXPECT_EQ(Modules::containMesItems->transform().childCount(), 0u);
  EXPECT_FALSE(Modules::panelBonus->activeSelf());
  EXPECT_EQ(Modules::textXPointPlay->text, "x1");
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(icon->getComponent<engine::Image>()->isEnabled());
  EXPECT_EQ(guide->transform().find("TextGuide")->gameObject().getComponent<engine::Text>()->text, "Swipe left");
}

}  // namespace
