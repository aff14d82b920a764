#include "game/state/Modules.h"

#include <gtest/gtest.h>

#include "game/state/ModulesTesting.h"

TEST(ModulesTest, FreshInstallDefaults) {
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
  Modules::listHeroUnlock.push_back("002");
  Modules::statusGame = StatusGame::over;
  ModulesTesting::RestoreDefaults();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::listHeroUnlock.size(), 1u);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST(ModulesTest, IntParseFast) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0}, {"0", 0}, {"7", 7}, {"0042", 42}, {"16777217", 16777217}, {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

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
#include "engine/core/testing/EngineTest.h"

class ModulesSceneTest : public engine::testing::EngineTest {};

TEST_F(ModulesSceneTest, ChildSearchIsDepthFirstAndSkipsTheObjectItself) {
  using engine::GameObject;
  GameObject* hero = GameObject::create("Skis");
  GameObject* hips = GameObject::create("Hips", &hero->transform());
  GameObject* deep = GameObject::create("Skis", &hips->transform());
  GameObject* later = GameObject::create("Skis", &hero->transform());
  EXPECT_EQ(Modules::GetChildGameObject(hero, "Skis"), deep) << "depth first in child order";
  EXPECT_EQ(Modules::GetChildGameObject(hero, "None"), nullptr);
  EXPECT_EQ(Modules::GetChildGameObject(nullptr, "Skis"), nullptr);

  EXPECT_EQ(Modules::HideModelUseItem(&hero->transform(), "Skis"), deep);
  EXPECT_FALSE(deep->activeSelf());
  engine::Ref<GameObject> first = deep, second = later;
  Modules::RemoveModelUseItem(&hero->transform(), "Skis");
  engine::Loop::runFrame(0.02f);
  EXPECT_FALSE(first) << "only the first match goes";
  EXPECT_TRUE(second);
  Modules::RemoveModelUseItem(&hero->transform(), "Missing");  // nothing happens
}

TEST_F(ModulesSceneTest, SetLayerReachesTheWholeTreeOnlyWhenAsked) {
  using engine::GameObject;
  engine::Layers::define(8, "KVR-Hero");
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
