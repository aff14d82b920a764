/*
 * Checks the starting values of the shared record and the helpers around it: number parsing, enum
 * numbers, child search, layers and the coin sounds. The record consists of static members, so a
 * value set in one test lasts into the next unless RestoreDefaults puts it back. One test
 * therefore compares the list of restored members with the header's own text. The plain tests need
 * no scene, while the fixtures build on EngineTest and step the frame loop by hand wherever a
 * result depends on time or on an object's removal.
 */
#include "game/state/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "game/state/GameLayers.h"
#include "tests/support/ModulesTesting.h"

TEST(ModulesTest, FreshInstallDefaults) {
  // Other tests in the same process may have changed the static members, so the defaults are
  // restored before they are read.
  ModulesTesting::RestoreDefaults();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::totalSkis, 5);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_FLOAT_EQ(Modules::totalScore, 100);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::volumeAction, 1);
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::indexLanguage, 0);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_EQ(Modules::timeUseSkis, (FloatPair{10, 12}));
  EXPECT_EQ(Modules::linkStoreGame, "?index=0");
  EXPECT_TRUE(Modules::linkPost.empty());
  EXPECT_FLOAT_EQ(Modules::colorListLine.g, 235 / 255.f);
}

TEST(ModulesTest, RestoreDefaultsUndoesChanges) {
  Modules::totalKey = 3;
  // A list has to be replaced as a whole: after the restore it holds one hero again, not the added
  // second one.
  Modules::listHeroUnlock.push_back("002");
  Modules::statusGame = StatusGame::over;
  ModulesTesting::RestoreDefaults();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::listHeroUnlock.size(), 1u);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

// A member added to the record and not to ModulesTesting.cpp would carry one
// test's value into the next; read the header so that cannot go unnoticed.
TEST(ModulesTest, RestoreDefaultsCoversEveryMember) {
  // This file sits at tests/game/state/ under the source root.
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path() / "../../..";
  // The path is built from where this source was compiled, so the source tree must still be there
  // when the test runs; otherwise the assertion below stops it.
  std::ifstream in(root / "game/state/Modules.h");
  ASSERT_TRUE(in) << "cannot read game/state/Modules.h";
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // "static inline <type> <name>" up to its initialiser or the semicolon.
  const std::regex member(R"(static\s+inline\s+[^;={(]*?\b(\w+)\s*[={;])");
  // The pattern takes one name per statement: from "static inline int a, b;" it would find only b.
  // Members should therefore be declared one at a time, or this check will not see them all.
  std::set<std::string> declared;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it)
    declared.insert((*it)[1]);
  // With a pattern that matches nothing, the loop over the declared names would have nothing to
  // check and pass, so a plausible number of matches is required first.
  ASSERT_GT(declared.size(), 100u) << "the pattern no longer matches how Modules.h declares its members";
  const std::vector<std::string>& restored = ModulesTesting::RestoredMembers();
  const std::set<std::string> restoredSet(restored.begin(), restored.end());
  for (const std::string& name : declared)
    EXPECT_TRUE(restoredSet.count(name)) << "Modules::" << name << " is not restored: add KEEP(" << name
                                         << ") to tests/support/ModulesTesting.cpp";
  for (const std::string& name : restoredSet) EXPECT_TRUE(declared.count(name)) << name << " is not a member";
  EXPECT_EQ(restored.size(), restoredSet.size()) << "a member is listed twice";
}

// Empty text gives 0 and leading zeros are ignored. 16777217 is 2^24 + 1, the first whole number a
// float cannot hold, so a detour through float would show as 16777216. The last case is the
// largest 32-bit int.
TEST(ModulesTest, IntParseFast) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0}, {"0", 0}, {"7", 7}, {"0042", 42}, {"16777217", 16777217}, {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

// The numbers are part of stored data, so adding or moving an enumerator must not shift those
// behind it. A shift before one of these samples fails here.
TEST(ModulesTest, EnumValuesMatchTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(TypeAniRun::dieCatch), 60);
  EXPECT_EQ(static_cast<int>(TypeItems::endTunner), 19);
  EXPECT_EQ(static_cast<int>(StatusGame::stop), 7);
  EXPECT_EQ(static_cast<int>(StatusHero::fallC), 9);
  EXPECT_EQ(static_cast<int>(TypeFalling::policeCatch), 3);
}

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"

class ModulesSceneTest : public engine::testing::EngineTest {};

TEST_F(ModulesSceneTest, ChildSearchIsDepthFirstAndSkipsTheObjectItself) {
  using engine::GameObject;
  // The searched object bears the name itself, one match sits two levels down and another directly
  // below. A search level by level would return `later`, and one that includes its start would
  // return `hero`.
  GameObject* hero = GameObject::create("Skis");
  GameObject* hips = GameObject::create("Hips", &hero->transform());
  GameObject* deep = GameObject::create("Skis", &hips->transform());
  GameObject* later = GameObject::create("Skis", &hero->transform());
  EXPECT_EQ(Modules::GetChildGameObject(hero, "Skis"), deep) << "depth first in child order";
  EXPECT_EQ(Modules::GetChildGameObject(hero, "None"), nullptr);
  EXPECT_EQ(Modules::GetChildGameObject(nullptr, "Skis"), nullptr);

  EXPECT_EQ(Modules::HideModelUseItem(&hero->transform(), "Skis"), deep);
  EXPECT_FALSE(deep->activeSelf());
  // The removed object must not be touched through its plain pointer afterwards. A Ref turns false
  // when its object is gone, so both are checked that way once a frame has run.
  engine::Ref<GameObject> first = deep, second = later;
  Modules::RemoveModelUseItem(&hero->transform(), "Skis");
  engine::Loop::runFrame(0.02f);
  EXPECT_FALSE(first) << "only the first match goes";
  EXPECT_TRUE(second);
  Modules::RemoveModelUseItem(&hero->transform(), "Missing");  // nothing happens
}

TEST_F(ModulesSceneTest, SetLayerReachesTheWholeTreeOnlyWhenAsked) {
  using engine::GameObject;
  // The layer names must be defined before SetLayer can look them up; "KVR-Hero" is then number 8.
  // An unknown name leaves the layers as they were instead of falling back to 0.
  DefineGameLayers();
  GameObject* root = GameObject::create("Thumb");
  GameObject* child = GameObject::create("Mesh", &root->transform());
  Modules::SetLayer(root, "KVR-Hero", false);
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(child->layer(), 0);
  Modules::SetLayer(root, "KVR-Hero", true);
  EXPECT_EQ(child->layer(), 8);
  Modules::SetLayer(root, "No Such Layer", true);
  EXPECT_EQ(child->layer(), 8);
}

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

// The coin series, driven by the real clock of the frame loop.
class CoinSoundTest : public engine::testing::EngineTest {
 protected:
  engine::AudioSource* players[2] = {};
  AudioClipRef coin, button;
  void SetUp() override {
    EngineTest::SetUp();
    engine::Audio::open(engine::AudioBackend::Pulled);
    auto* holder = engine::GameObject::create("Sounds");
    for (auto*& p : players) {
      p = holder->addComponent<engine::AudioSource>();
      Modules::audioSource.push_back(p);
    }
    coin = engine::AudioClip::fromFloat("coin", std::vector<float>(4410, 0.1f));
    button = engine::AudioClip::fromFloat("button", std::vector<float>(4410, 0.1f));
  }
  void TearDown() override { EngineTest::TearDown(); }
  // Runs the loop in steps of 0.01 s, fine enough to tell gaps on either side of the 0.1 s limit
  // between coins.
  void wait(float seconds) { engine::Loop::runSeconds(seconds, 0.01f); }
};

// Each coin in the series adds 0.04 to the pitch: 0.75 + 5 * 0.04 = 0.95 at the sixth, where it
// stays. Gaps of 0.2 s keep the series going; the 0.2 + 0.5 = 0.7 s before the last coin ends it,
// so the pitch is back at 0.75.
TEST_F(CoinSoundTest, QuickCoinsClimbInPitchAndAPauseStartsOver) {
  std::vector<float> pitches;
  wait(1);  // any time: the first coin after a reset starts the series
  for (int i = 0; i < 7; ++i) {
    Modules::PlayAudioClipFree(coin, true);
    pitches.push_back(Modules::pitchCoin);
    wait(0.2f);
  }
  const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4) << i;
  wait(0.5f);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4);
}

TEST_F(CoinSoundTest, CoinsTooCloseAreDroppedAndButtonsPlayAtPitchOne) {
  wait(1);
  Modules::PlayAudioClipFree(coin, true);
  // The time of the last coin that was played. A dropped coin must not move it, or a stream of
  // very close coins would keep pushing the next audible one back.
  float firstPlayed = Modules::oldTimePlayCoin;
  wait(0.05f);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_FLOAT_EQ(Modules::oldTimePlayCoin, firstPlayed) << "within 0.1 s: dropped";
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4);
  Modules::PlayAudioClipFree(button, false);
  EXPECT_TRUE(players[1]->isPlaying());
  EXPECT_FLOAT_EQ(players[1]->pitch(), 1.f);
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4) << "a button leaves the series alone";
}

TEST_F(CoinSoundTest, SoundsOffPlaysNothingAndMusicLoopsSilently) {
  Modules::volumeAction = 0;
  Modules::PlayAudioClipFree(button, false);
  EXPECT_FALSE(players[0]->isPlaying());
  Modules::volumeBackground = 0;
  auto* music = engine::GameObject::create("Music");
  // The object has no audio source yet, so the call has to add one. The music is started even at
  // volume 0.
  Modules::PlayAudioClipLoop(button, &music->transform());
  auto* src = music->getComponent<engine::AudioSource>();
  ASSERT_NE(src, nullptr);
  EXPECT_TRUE(src->loop());
  EXPECT_FLOAT_EQ(src->volume(), 0.f);
  EXPECT_TRUE(src->isPlaying());
}
