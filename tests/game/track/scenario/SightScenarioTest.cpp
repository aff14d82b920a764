// What the player sees in a run: his hero in the frame, never hidden by the
// chaser or by scenery that comes through the camera.
#include <gtest/gtest.h>

#include "HeroSight.h"
#include "TrackBot.h"
#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/TrackContent.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"

namespace {

constexpr float kFrame = 1.f / 60;

// The chaser's parts that hide what is behind them: those drawn opaque
// enough to see nothing through.
std::vector<HeroSight::Part> CoveringParts(const engine::GameObject& chaser) {
  std::vector<HeroSight::Part> out;
  for (engine::MeshRenderer* r : chaser.getComponentsInChildren<engine::MeshRenderer>())
    if (r->isActiveAndEnabled() && r->mesh && !r->mesh->empty() &&
        !(r->material->blended() && r->material->color().a < 0.5f))
      out.push_back({r->drawItem().model, r->mesh->bounds()});
  return out;
}

// A district's run with a player who jumps, rolls and changes lane, through
// the start walk, the chaser's close spell and the gates' views.
class HeroInView : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

TEST_P(HeroInView, NeitherTheChaserNorTheCameraLosesHim) {
  TrackContent::SetStartTheme(GetParam());
  TrackGame::StartWithLoading(20261223 + GetParam());
  Modules::gameGuide = "NO";
  TrackBot* bot = engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
  float worst = 1;
  int worstFrame = -1, framesNear = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    engine::Loop::runFrame(kFrame);
    if (Modules::statusGame != StatusGame::play) continue;
    engine::Camera* cam = engine::Camera::main();
    EnemyController* chaser = EnemyController::Current();
    ASSERT_TRUE(cam && chaser && Modules::mainCharacter);
    framesNear += chaser->MeshShown();
    const float seen = HeroSight::SeenShare(*cam, *Modules::mainCharacter, CoveringParts(chaser->gameObject()));
    if (seen < worst) {
      worst = seen;
      worstFrame = frame;
    }
  }
  EXPECT_GE(worst, 0.75f) << "at frame " << worstFrame;
  EXPECT_GE(bot->jumps, 3);
  EXPECT_GT(framesNear, 60 * 3) << "the chaser ran close behind for a while";
}

INSTANTIATE_TEST_SUITE_P(Track, HeroInView, ::testing::Values(0, 1, 2));

}  // namespace
