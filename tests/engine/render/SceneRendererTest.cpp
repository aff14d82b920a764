// The scene glue against the null backend: what the player would see, by
// camera, layer, activation, material, fog and bend.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shapes.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Gives each test a SceneRenderer that records into a NullBackend, plus one camera at height 2,
// ten units back along z. Tests build a scene, run frames through Loop and read what the backend
// recorded.
class SceneRendererTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Defined up front because the layer test looks this name up through nameToLayer and mask.
    Layers::define(11, "KVR-Night");
    // The renderer draws into a member of this fixture, so it has to be uninstalled before the
    // fixture is destroyed.
    SceneRenderer::install(backend);
    cameraObject = GameObject::create("MainCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setPosition({0, 2, -10});
    camera = cameraObject->addComponent<Camera>();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the renderer goes before the engine state the base class prepared.
    SceneRenderer::uninstall();
    EngineTest::TearDown();
  }

  // Boxes made here share one mesh, so drawnCount(box.get()) counts them together, whatever their
  // material.
  MeshRenderer* boxAt(const char* name, glm::vec3 p, std::shared_ptr<Material> m, Transform* parent = nullptr) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().setPosition(p);
    return o->addComponent<MeshRenderer>(box, std::move(m));
  }
  // A failed EXPECT does not end the test, so at(0) throws on a frame without views instead of
  // reading past the end. The reference belongs to the backend's last frame; fetch it again after
  // running more frames.
  const ViewPass& onlyView() {
    EXPECT_EQ(backend.lastFrame().views.size(), 1u);
    return backend.lastFrame().views.at(0);
  }

  NullBackend backend{{480, 800}};
  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  std::shared_ptr<Mesh> box = Shapes::box({1, 1, 1});
  std::shared_ptr<Material> stone = Material::lit(Color::rgb255(120, 120, 120), "Stone");
};

TEST_F(SceneRendererTest, DrawsWhatIsActiveEnabledAndOnAVisibleLayer) {
  MeshRenderer* seen = boxAt("Seen", {0, 0, 0}, stone);
  MeshRenderer* night = boxAt("Night", {1, 0, 0}, stone);
  night->gameObject().setLayer(Layers::nameToLayer("KVR-Night"));
  MeshRenderer* hidden = boxAt("Hidden", {2, 0, 0}, stone);
  hidden->gameObject().setActive(false);
  MeshRenderer* disabled = boxAt("Disabled", {3, 0, 0}, stone);
  disabled->setEnabled(false);
  // Only the night layer's bit is cleared. Three boxes now each have a different reason to stay
  // out: the mask, an inactive object and a disabled component.
  camera->cullingMask = ~Layers::mask({"KVR-Night"});

  Loop::runFrame(1.f / 60.f);
  const ViewPass& pass = onlyView();
  ASSERT_EQ(pass.opaque.size(), 1u);
  ASSERT_EQ(pass.opaque[0].instances.size(), 1u);
  EXPECT_EQ(pass.opaque[0].material->name(), "Stone");
  // Column 3 of a model matrix holds the translation.
  EXPECT_EQ(glm::vec3(pass.opaque[0].instances[0][3]), seen->transform().position());

  hidden->gameObject().setActive(true);
  disabled->setEnabled(true);
  camera->cullingMask = Layers::all;
  Loop::runFrame(1.f / 60.f);
  EXPECT_EQ(backend.drawnCount(box.get()), 4u);
}

TEST_F(SceneRendererTest, FollowsTransformsThroughParents) {
  GameObject* segment = GameObject::create("Segment");
  MeshRenderer* child = boxAt("Coin", {0, 1, 0}, stone, &segment->transform());
  // This frame is drawn before the parent moves, so a child matrix kept from it would show up as z
  // 0 in the next one.
  Loop::runFrame(1.f / 60.f);
  segment->transform().setPosition({0, 0, 20});
  Loop::runFrame(1.f / 60.f);
  EXPECT_FLOAT_EQ(onlyView().opaque.at(0).instances.at(0)[3].z, 20.f);
  // The child's own offset of 1 in y has to survive the parent's move along z.
  EXPECT_FLOAT_EQ(child->drawItem().model[3].y, 1.f);
}

TEST_F(SceneRendererTest, CopiesOfARendererAreDrawnOnTheirOwn) {
  GameObject* coin = GameObject::createTemplate("Coin");
  coin->addComponent<MeshRenderer>(box, stone);
  for (int i = 0; i < 3; ++i) Instantiate(*coin, glm::vec3(0, 0, 5.f * i), glm::vec3(0));
  Loop::runFrame(1.f / 60.f);
  EXPECT_EQ(backend.drawnCount(box.get()), 3u) << "the template itself is not in the scene";
  World::reset();  // destroys without hooks: nothing may be left to draw
  SceneRenderer::renderFrame();
  EXPECT_EQ(backend.drawnCount(box.get()), 0u);
}

TEST_F(SceneRendererTest, RecordsFogBendSkyAndMaterialValuesOfTheFrame) {
  RenderSettings& settings = RenderSettings::global();
  settings.fog.start = 35.f;
  settings.fog.end = 65.f;
  settings.bend = {true, 1.5f, -2.f, 5.f, 12.f};
  settings.sky = Material::sky(Color{0, 0, 1, 1}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
  settings.sky->setFloat("_Rotation", 42.f);
  auto backdrop = Material::lit(Color{1, 1, 1, 1}, "FakeCity");
  // The blend mode is what sends the box to the blended list instead of the opaque one.
  backdrop->blend = Blend::Alpha;
  boxAt("City", {0, 5, 60}, backdrop);
  // The renderer shares this material, so a change made after it was created has to reach the
  // frame: alpha 0.25, not the 1 it started with.
  backdrop->setColor(Color{1, 1, 1, 0.25f});

  Loop::runFrame(1.f / 60.f);
  const ViewPass& pass = onlyView();
  EXPECT_EQ(pass.settings.fog.start, 35.f);
  EXPECT_EQ(pass.settings.fog.end, 65.f);
  EXPECT_EQ(pass.settings.bend, (CurvedWorld{true, 1.5f, -2.f, 5.f, 12.f}));
  ASSERT_TRUE(pass.settings.sky);
  EXPECT_EQ(pass.settings.sky->getFloat("_Rotation"), 42.f);
  ASSERT_EQ(pass.blended.size(), 1u);
  EXPECT_EQ(pass.blended[0].material->color().a, 0.25f);

  World::reset();
  // global() is asked again here, so the check does not depend on the reference taken before the
  // reset.
  EXPECT_EQ(RenderSettings::global().bend, CurvedWorld{}) << "a reset world starts with default settings";
}

TEST_F(SceneRendererTest, TargetCamerasDrawFirstThenByDepth) {
  auto target = std::make_shared<RenderTarget>(128, 96, "Opponent");
  GameObject* second = GameObject::create("Overlay camera");
  second->addComponent<Camera>()->depth = 5;
  camera->depth = 1;
  Camera* opponent = GameObject::create("Opponent camera")->addComponent<Camera>();
  // The highest depth of the three would put this camera last; having a target texture still moves
  // it to the front. The other two then follow by depth, 1 before 5.
  opponent->depth = 9;
  opponent->targetTexture = target;
  opponent->clearFlags = ClearMode::SolidColor;
  opponent->backgroundColor = Color::rgb255(0, 255, 0);

  Loop::runFrame(1.f / 60.f);
  const auto& views = backend.lastFrame().views;
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].camera.target, target);
  // A view with a target takes its size from the target, not from the screen.
  EXPECT_EQ(views[0].size, glm::ivec2(128, 96));
  EXPECT_EQ(views[1].camera.depth, 1);
  EXPECT_EQ(views[2].camera.depth, 5);
  EXPECT_EQ(Camera::main(), camera);
  const Picture picture = SceneRenderer::readPixels(*target);
  EXPECT_EQ(picture.width(), 128);
  // Pixels are packed red, green, blue, alpha from the high byte down, so opaque green reads
  // 0x00ff00ff. The scene holds no meshes, which leaves the clear colour in the picture.
  EXPECT_EQ(picture.pixel(3, 3), 0x00ff00ffu);
}

TEST_F(SceneRendererTest, OverlaySourcesFillTheOverlayInOrder) {
  std::vector<std::string> calls;
  // Registered first but with the higher number, so only sorting by that number gives the order a,
  // b.
  SceneRenderer::addOverlaySource(
      "b",
      [&](OverlayBatch& o) {
        calls.push_back("b");
        o.addRect({{0, 0}, {10, 10}}, Color{});
      },
      2);
  SceneRenderer::addOverlaySource(
      "a", [&](OverlayBatch&) { calls.push_back("a"); }, 1);
  Loop::runFrame(1.f / 60.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(backend.lastFrame().overlay.quadCount(), 1u);
  SceneRenderer::removeOverlaySource("b");
  Loop::runFrame(1.f / 60.f);
  // Zero also shows that quads from the frame before are not carried over.
  EXPECT_EQ(backend.lastFrame().overlay.quadCount(), 0u);
}

TEST_F(SceneRendererTest, WorldToScreenPointUsesTheScreen) {
  // Moved from the fixture's place so that the point lies straight ahead at a distance of 10.
  cameraObject->transform().setPosition({0, 0, 0});
  const glm::vec3 p = camera->worldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(p.x, camera->pixelSize().x / 2, 1e-3f);
  // The z of a screen point is the distance in front of the camera, not a depth between 0 and 1.
  EXPECT_NEAR(p.z, 10.f, 1e-4f);
}

class ParticleSceneTest : public SceneRendererTest {
 protected:
  void SetUp() override {
    SceneRendererTest::SetUp();
    ParticleSettings s;
    s.burst = 8;
    s.duration = 0.4f;
    s.lifetime = {0.2f, 0.2f};
    effect = GameObject::create("Effect");
    effect->transform().setPosition({0, 1, 5});
    root = effect->addComponent<ParticleSystem>(s);
    child = GameObject::create("Sparks", &effect->transform())->addComponent<ParticleSystem>(s);
  }
  GameObject* effect = nullptr;
  ParticleSystem* root = nullptr;
  ParticleSystem* child = nullptr;
};

TEST_F(ParticleSceneTest, PlayReachesChildrenAndFinishesAfterItsDuration) {
  EXPECT_FLOAT_EQ(root->duration(), 0.4f);
  root->play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  Loop::runFrame(1.f / 60.f);
  const ViewPass& pass = onlyView();
  ASSERT_EQ(pass.particles.size(), 2u);
  EXPECT_EQ(pass.particles[0].particles.size(), 8u);
  // One second is longer than duration and lifetime together, 0.4 + 0.2 s, so both cycles have
  // ended and the last particles are gone.
  Loop::runSeconds(1.f);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // Finished systems leave no entry in the pass at all, rather than one without particles.
  EXPECT_TRUE(onlyView().particles.empty());
}

TEST_F(ParticleSceneTest, StopWithoutChildrenLeavesThemPlaying) {
  root->play();
  root->stop(false);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  root->play(false);
  // Stopping reaches down the hierarchy but not up, so the parent plays on.
  child->stop();
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(ParticleSceneTest, PausedGameFreezesParticles) {
  root->play();
  Loop::runFrame(1.f / 60.f);
  Time::setTimeScale(0.f);
  // At normal speed this second would outlast both the lifetime and the cycle. The 8 particles
  // still alive show that neither moved on.
  Loop::runSeconds(1.f);
  EXPECT_EQ(root->particleCount(), 8u);
  EXPECT_TRUE(root->isPlaying());
}

}  // namespace
}  // namespace engine
