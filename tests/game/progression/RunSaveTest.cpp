// What a run changes reaches the store at once: the keys a revive takes,
// the coins game over banks and the point the run ended at are there at the
// next start of the game, through the hooks the main scene installs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/progression/PageAchievement.h"

#include "engine/core/Hook.h"
#include "game/content/scenes/GameHooks.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "tests/game/progression/SaveStoreFixture.h"

namespace {

class RunSave : public testing_save::SaveStoreFixture {
 protected:
  void SetUp() override {
    SaveStoreFixture::SetUp();
    InstallGameHooks();
  }
  void TearDown() override { SaveStoreFixture::TearDown(); }
};

TEST_F(RunSave, RevivesGameOverAndTheResumePointOutliveTheProcess) {
  Launch();
  LifecycleHooks::getPointRunTerrain.fill([] {
    return std::optional<LifecycleHooks::Resume>({{1, 4, 12.5f, 3.25f}, "A01;B02"});
  });
  Modules::coinPlayer = 37;
  Modules::scorePlayer = 5000;
  Modules::statusGame = StatusGame::over;
  ASSERT_TRUE(Modules::HandleReborn());
  Modules::statusGame = StatusGame::over;
  Modules::HandleGameOver();

  Launch();
  EXPECT_EQ(Modules::totalKey, 9);
  EXPECT_EQ(Modules::totalCoin, 37);
  EXPECT_FLOAT_EQ(Modules::totalScore, 5000) << "a run ended by a crash sets the best score, saved at once";
  EXPECT_EQ(Modules::indexTypeTerrain, 1);
  EXPECT_EQ(Modules::indexRunTerrain, 4);
  EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 12.5f);
  EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 3.25f);
  EXPECT_EQ(Modules::listCodeTerrain, "A01;B02");
}

}  // namespace

TEST_F(RunSave, DoubleCoinsAreInTheStoreAtOnce) {
  Launch();
  engine::GameObject* container = engine::GameObject::create("containAchievement");
  Modules::containAchievement = container;
  auto* page = engine::GameObject::create("MainCamera", &container->transform())->addComponent<PageAchievement>();
  Modules::coinPlayer = 37;
  Modules::totalCoin = 37;
  Modules::showScorePlay = true;
  page->CallStart();
  page->CallReward(true);
  Launch();
  EXPECT_EQ(Modules::totalCoin, 74);
}
