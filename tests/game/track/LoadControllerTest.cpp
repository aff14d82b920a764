/*
 * Follows the loading screen from its first frame to the main scene: the pools are handed over,
 * the terrain instances are built over many frames while the bar fills, and the scene loads some
 * time after the bar is full. The first test gives the loader finished pools, the second lets a
 * callback deliver them late. Progress is read from the image, and the pools from Modules, where
 * the loader publishes them.
 */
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
  // The scene's builder just raises a flag, which shows when the load really happens.
  engine::SceneManager::add("MainGame", [&] { built = true; });
  GameObject* poolObject = GameObject::create("PoolTerrains");
  // Keeps the pool alive through the scene change, as the checks at the end still read it.
  engine::DontDestroyOnLoad(poolObject);
  auto* p = poolObject->addComponent<CreatePoolTerrains>();
  std::vector<std::string> codes;
  // A hundred positions of one segment type make a hundred instances, enough to catch the bar
  // partly filled. The build count at the end must match.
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
  // Red falls from colorStart towards colorEnd as the bar fills, so partway through it lies
  // strictly between the two.
  const float r = image->color.r;
  EXPECT_LT(r, load->colorStart.r);
  EXPECT_GT(r, load->colorEnd.r);
  engine::Loop::runSeconds(1.6f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  // About 3.1 s have passed: the bar is full, yet the scene is still held back. It must be there
  // by 4.4 s.
  EXPECT_FALSE(built);
  engine::Loop::runSeconds(1.3f);
  EXPECT_TRUE(built);
  // The pool outlives the loading scene.
  ASSERT_TRUE(Modules::poolTerrains);
  EXPECT_EQ(p->runTime, 100);
  EXPECT_EQ(p->listUseTerrain[0].listTerrain.size(), 100u);
}

TEST_F(LoadControllerTest, PoolsAreMadeBehindTheShownScreenAndTheBarWaitsForThem) {
  engine::SceneManager::add("MainGame", [] {});
  GameObject* poolObject = GameObject::create("PoolTerrains");
  engine::DontDestroyOnLoad(poolObject);
  auto* p = poolObject->addComponent<CreatePoolTerrains>();
  p->listTypeTerrain.emplace_back(MakeSegment({"A"}));
  p->listSceneTerrain.emplace_back(std::vector<std::string>(100, "A"));
  auto* image = GameObject::create("Bar")->addComponent<engine::Image>();
  auto* load = GameObject::create("Loader")->addComponent<LoadController>();
  load->imgProgress = image;
  int asked = 0;
  bool ready = false;
  // The loader calls this again in later frames until it returns true, so the pools have to be set
  // before that return.
  load->preparePools = [&](LoadController& l) {
    ++asked;
    if (!ready) return false;  // as when the sounds are still being made
    l.poolTerrains = poolObject;
    l.poolOthers = GameObject::create("PoolOthers");
    return true;
  };
  // Read rather than assumed to be 0, since the point is that waiting does not change it.
  const float untouched = image->fillAmount();
  engine::Loop::runFrame(1.f / 60);
  EXPECT_EQ(asked, 0) << "the first frame shows the screen before anything heavy";
  engine::Loop::runSeconds(1.5f);
  EXPECT_GT(asked, 30) << "asked again each frame";
  EXPECT_FALSE(Modules::poolTerrains);
  EXPECT_FLOAT_EQ(image->fillAmount(), untouched) << "the bar waits for the pools";
  ready = true;
  engine::Loop::runFrame(1.f / 60);
  // Taken after the frame in which the callback succeeded. An equal count half a second later
  // proves it is not called again, which would create a second PoolOthers.
  const int askedWhenMade = asked;
  EXPECT_EQ(Modules::poolTerrains.get(), poolObject);
  engine::Loop::runSeconds(0.5f);
  EXPECT_EQ(asked, askedWhenMade) << "made once";
  EXPECT_GT(image->fillAmount(), 0);
  EXPECT_LT(image->fillAmount(), 1) << "the instances are being made";
}
