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
#include "game/content/track/TrackDataReader.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/EnemyController.h"
#include "game/track/TerrainController.h"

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

namespace {

// A straight road with one obstacle in the middle lane, which the hero runs
// into when nobody steers.
TrackData RoadWith(const std::string& barrier) {
  const std::string theme = R"({"name": "Road", "segments": [
      {"code": "R0"}, {"code": "R1", "objects": [{"barrier": ")" +
                            barrier + R"(", "lane": 0, "z": 0}]},
      {"code": "R2"}, {"code": "R3"}, {"code": "R4"}],
    "sequence": ["R0", "R1", "R2", "R3", "R4"]})";
  return TrackDataReader::ReadTexts(R"({
      "values": {"numEditSpeed": 16},
      "barriers": {
        "hurdle": {"model": "hurdle", "pass": "jump", "size": [3.4, 1.1, 0.5], "typeFalling": "front"},
        "banner": {"model": "banner", "pass": "roll", "size": [3.6, 1.6, 0.4], "bottom": 1.6, "typeFalling": "back"},
        "tram": {"model": "tram", "pass": "roof", "size": [3.3, 4, 12], "typeFalling": "backScene"},
        "tramComing": {"model": "tram", "pass": "block", "size": [3.3, 4, 12], "typeFalling": "front",
                       "speedMove": -0.12, "horn": true}},
      "themes": ["road.json"]})",
                                    {{"road.json", theme}});
}

struct Death {
  const char* barrier;
  StatusHero state;
};

class ReadableDeath : public ::testing::TestWithParam<Death> {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

engine::Transform* FindDeep(engine::Transform& at, const std::string& name) {
  for (int i = 0; i < at.childCount(); ++i) {
    engine::Transform* c = at.child(i);
    if (c->gameObject().name() == name) return c;
    if (engine::Transform* deeper = FindDeep(*c, name)) return deeper;
  }
  return nullptr;
}

glm::vec3 BonePosition(const char* name) {
  engine::Transform* t = FindDeep(Modules::mainCharacter->transform(), name);
  EXPECT_NE(t, nullptr) << name;
  return t ? t->position() : glm::vec3(0);
}

// Through the death and the pause before the save-me dialog the hero stays
// in front of the camera, whole on the screen, no bigger than half of it,
// never upside down, playing his death.
TEST_P(ReadableDeath, KeepsTheHeroInFrontOfTheCamera) {
  const TrackData data = RoadWith(GetParam().barrier);
  TrackGame::StartOn(data, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  for (int i = 0; i < 60 * 8 && Modules::statusGame == StatusGame::play; ++i) engine::Loop::runFrame(kFrame);
  ASSERT_EQ(Modules::statusGame, StatusGame::over);
  HeroController* hero = TrackGame::Hero();
  EXPECT_EQ(hero->statusHero, GetParam().state);
  float tallest = 0, nearest = 1e9f, lowestHead = 1e9f;
  for (int frame = 0; frame < 60 * 2 && Modules::statusGame == StatusGame::over; ++frame) {
    engine::Loop::runFrame(kFrame);
    engine::Camera* cam = engine::Camera::main();
    const glm::vec2 px = cam->pixelSize();
    float top = -1e9f, bottom = 1e9f;
    for (const HeroSight::Part& p : HeroSight::PartsOf(*Modules::mainCharacter)) {
      const glm::vec3 s = cam->worldToScreenPoint(p.Centre());
      EXPECT_TRUE(s.z > 0 && s.x >= 0 && s.x <= px.x && s.y >= 0 && s.y <= px.y) << "off the screen at " << frame;
      nearest = std::min(nearest, s.z);
      top = std::max(top, s.y);
      bottom = std::min(bottom, s.y);
    }
    tallest = std::max(tallest, (top - bottom) / px.y);
    const float feet = std::min(BonePosition("Foot.L").y, BonePosition("Foot.R").y);
    lowestHead = std::min(lowestHead, BonePosition("Head").y - feet);
  }
  EXPECT_LT(tallest, 0.5f) << "thrown at the camera";
  EXPECT_GT(nearest, 4.f);
  EXPECT_GT(lowestHead, -0.3f) << "upside down";
}

INSTANTIATE_TEST_SUITE_P(Track, ReadableDeath,
                         ::testing::Values(Death{"hurdle", StatusHero::fallA}, Death{"banner", StatusHero::fallA},
                                           Death{"tram", StatusHero::fallB}, Death{"tramComing", StatusHero::fallA}),
                         [](const auto& info) { return std::string(info.param.barrier); });

}  // namespace

namespace {

// The planted foot's speed backwards against the road's: a run whose clip
// does not keep up with the world slides its feet.
class RunStride : public ::testing::TestWithParam<float> {
 protected:
  void TearDown() override { TrackGame::Stop(); }
};

TEST_P(RunStride, ThePlantedFootMovesWithTheRoad) {
  const TrackData data = RoadWith("hurdle");
  TrackGame::StartOn(data, 7);
  ASSERT_TRUE(TrackGame::RunUntilPlay());
  Modules::speedGame = GetParam();
  const float road = TrackGame::Track()->numEditSpeed * Modules::speedGame;
  engine::Loop::runSeconds(0.5f, kFrame);
  engine::Transform* feet[2] = {FindDeep(Modules::mainCharacter->transform(), "Foot.L"),
                                FindDeep(Modules::mainCharacter->transform(), "Foot.R")};
  ASSERT_TRUE(feet[0] && feet[1]);
  glm::vec3 last[2] = {feet[0]->position(), feet[1]->position()};
  float planted = 0;
  int samples = 0;
  for (int frame = 0; frame < 60 && Modules::statusGame == StatusGame::play; ++frame) {
    engine::Loop::runFrame(kFrame);
    const glm::vec3 now[2] = {feet[0]->position(), feet[1]->position()};
    const int low = now[0].y < now[1].y ? 0 : 1;
    // The foot on the ground: the lower one, near the road, moving back.
    const float back = -(now[low].z - last[low].z) / kFrame;
    if (now[low].y < 0.2f && back > 0) {
      planted += back;
      ++samples;
    }
    last[0] = now[0];
    last[1] = now[1];
  }
  ASSERT_GT(samples, 10);
  const float ratio = planted / samples / road;
  std::printf("road %.1f units/s: planted foot %.1f units/s (%.2f of the road)\n", road, planted / samples, ratio);
  EXPECT_GT(ratio, 0.75f);
  EXPECT_LT(ratio, 1.3f);
}

// The run's first speed, and its top (16 × 1.5 = 24 units/s).
INSTANTIATE_TEST_SUITE_P(Track, RunStride, ::testing::Values(0.78f, 1.5f));

}  // namespace
