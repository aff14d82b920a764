#include "game/track/LoadController.h"

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/track/CreatePoolTerrains.h"

using engine::GameObject;

class LoadControllerTest : public TrackFixture {};

TEST_F(LoadControllerTest, BarFillsWhileThePoolIsBuiltThenTheMainSceneLoads) {
  bool built = false;
  engine::SceneManager::add("MainGame", [&] { built = true; });
  GameObject* poolObject = GameObject::create("PoolTerrains");
  engine::DontDestroyOnLoad(poolObject);
  auto* p = poolObject->addComponent<CreatePoolTerrains>();
  std::vector<std::string> codes;
  for (int i = 0; i < 100; ++i) codes.push_back("A");
  p->listTypeTerrain.emplace_back(MakeSegment({"A"}));
  p->listSceneTerrain.emplace_back(std::move(codes));
  GameObject* bar = GameObject::create("Bar");
  auto* image = bar->addComponent<engine::Image>();
  GameObject* loader = GameObject::create("Loader");
  auto* load = loader->addComponent<LoadController>();
  load->poolTerrains = poolObject;
  load->poolOthers = GameObject::create("PoolOthers");
  load->imgProgress = image;
  engine::Loop::runSeconds(1.5f);
  EXPECT_EQ(Modules::poolTerrains.get(), poolObject);
  EXPECT_GT(image->fillAmount(), 0.2f);
  EXPECT_LT(image->fillAmount(), 0.4f);
  const float r = image->color.r;
  EXPECT_LT(r, load->colorStart.r);
  EXPECT_GT(r, load->colorEnd.r);
  engine::Loop::runSeconds(1.6f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_FALSE(built);
  engine::Loop::runSeconds(1.3f);
  EXPECT_TRUE(built);
  // The pool outlives the loading scene.
  ASSERT_TRUE(Modules::poolTerrains);
  EXPECT_EQ(p->runTime, 100);
  EXPECT_EQ(p->listUseTerrain[0].listTerrain.size(), 100u);
}
