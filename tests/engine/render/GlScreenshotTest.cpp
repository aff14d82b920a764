// Draws lit, fogged, bent boxes with an overlay through the real GL backend
// and checks the picture that comes back. Needs a display: Xvfb (run under
// xvfb-run) or SDL's offscreen driver; skips where neither can run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Under ctest the environment asks for SDL's dummy video driver, which has
// no GL; the offscreen driver has, and needs no X server.
void preferADriverWithGl() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  if (driver && std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", x11 ? "x11" : "offscreen", 1);
}

struct Brightness {
  int r, g, b;
  int sum() const { return r + g + b; }
};

Brightness at(const Picture& p, int x, int yFromBottom) {
  const std::uint32_t c = p.pixel(x, p.height() - 1 - yFromBottom);
  return {int(c >> 24), int((c >> 16) & 255), int((c >> 8) & 255)};
}

class GlScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    preferADriverWithGl();
    WindowOptions options;
    options.hidden = true;
    window_ = Window::open(options).release();
  }
  // The window stays open until the process ends: closing it unloads the
  // GL driver, and the leak checker could then no longer tell the driver's
  // own one-off allocations (suppressed below) from ours.
  void SetUp() override {
    if (!window_)
      GTEST_SKIP() << "no display with GL here (tried " << std::getenv("SDL_VIDEODRIVER")
                   << "); run under xvfb-run to include this test";
  }

  // A camera at the origin looking down +z over a row of boxes on a ground plane.
  Picture drawScene(const CurvedWorld& bend, bool withOverlay) {
    Renderer renderer(window_->backend());
    const glm::ivec2 size = window_->drawableSize();
    RenderSettings settings;
    settings.fog = {true, Color::rgb255(200, 220, 240), 20.f, 60.f};
    settings.bend = bend;
    settings.sky = Material::sky(Color::rgb255(70, 130, 210), Color::rgb255(200, 220, 240), Color::rgb255(90, 90, 90));
    CameraView camera;
    camera.position = {0.f, 3.f, -6.f};
    camera.rotation = glm::angleAxis(glm::radians(15.f), glm::vec3(1, 0, 0));
    std::vector<DrawItem> items;
    for (int i = 0; i < 12; ++i) {
      const glm::vec3 p((i % 3 - 1) * 2.5f, 0.6f, 2.f + (i / 3) * 8.f);
      items.push_back({box_.get(), red_.get(), glm::translate(glm::mat4(1.f), p), 0});
    }
    items.push_back({ground_.get(), grey_.get(), glm::mat4(1.f), 0});
    renderer.beginFrame(size);
    renderer.drawView(camera, items, {}, settings);
    if (withOverlay) renderer.overlay().addRect({{10.f, 10.f}, {110.f, 60.f}}, Color{0.f, 1.f, 0.f, 1.f});
    renderer.endFrame();
    return window_->backend().readScreen();
  }

  static Window* window_;
  std::shared_ptr<Mesh> box_ = Shapes::box({1.2f, 1.2f, 1.2f});
  std::shared_ptr<Mesh> ground_ = Shapes::plane({40.f, 200.f}, 40);
  std::shared_ptr<Material> red_ = Material::lit(Color::rgb255(220, 60, 50));
  std::shared_ptr<Material> grey_ = Material::lit(Color::rgb255(120, 160, 90));
};

Window* GlScreenshotTest::window_ = nullptr;

TEST_F(GlScreenshotTest, LitBoxesFillTheFrameWithShadedFacesSkyAndOverlay) {
  const Picture frame = drawScene({}, true);
  ASSERT_EQ(frame.width(), window_->drawableSize().x);
  if (const char* dir = std::getenv("TRAMBLE_SCREENSHOT_DIR")) frame.writePng(std::string(dir) + "/render_boxes.png");

  std::set<std::uint32_t> colours;
  for (int y = 0; y < frame.height(); y += 4)
    for (int x = 0; x < frame.width(); x += 4) colours.insert(frame.pixel(x, y) | 0xff);
  EXPECT_GT(colours.size(), 50u) << "the frame looks blank or flat";

  // The sky at the top is bluer than it is red; the overlay quad is pure green.
  const Brightness sky = at(frame, frame.width() / 2, frame.height() - 5);
  EXPECT_GT(sky.b, sky.r);
  const Brightness quad = at(frame, 60, 35);
  EXPECT_EQ(quad.g, 255);
  EXPECT_LT(quad.r + quad.b, 10);
}

// A weak machine draws the scene at a lower resolution and stretches it over
// the screen; the overlay is drawn over it at full size, edges sharp.
TEST_F(GlScreenshotTest, ASceneDrawnAtLowerResolutionStillFillsTheScreenUnderASharpOverlay) {
  const Picture full = drawScene({}, true);
  window_->backend().setSceneScale(0.5f);
  const Picture half = drawScene({}, true);
  window_->backend().setSceneScale(1.f);
  ASSERT_EQ(half.width(), full.width());
  ASSERT_EQ(half.height(), full.height());
  // The same picture, only softer: stretched to the corners, not left in one.
  long difference = 0, samples = 0;
  for (int y = 0; y < full.height(); y += 5)
    for (int x = 0; x < full.width(); x += 5, ++samples) {
      const Brightness a = at(full, x, y), b = at(half, x, y);
      difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
  EXPECT_LT(difference / samples, 30) << "the stretched scene does not line up with the full one";
  const Brightness corner = at(half, half.width() - 3, half.height() - 3);
  EXPECT_GT(corner.b, corner.r) << "the sky reaches the far corner";
  // The overlay quad ends at x = 110 on every row, as at full size.
  EXPECT_EQ(at(half, 108, 35).g, 255);
  EXPECT_LT(at(half, 112, 35).g, 250);
  EXPECT_EQ(at(half, 108, 35).g, at(full, 108, 35).g);
}

TEST_F(GlScreenshotTest, BendMovesTheFarSceneButNotTheNear) {
  const Picture straight = drawScene({}, false);
  const Picture bent = drawScene({true, 0.f, -8.f, 0.f, 10.f}, false);
  auto differs = [&](int yFrom, int yTo) {
    int changed = 0;
    for (int y = yFrom; y < yTo; y += 2)
      for (int x = 0; x < straight.width(); x += 2) changed += straight.pixel(x, y) != bent.pixel(x, y);
    return changed;
  };
  const int h = straight.height();
  EXPECT_EQ(differs(h - 40, h), 0) << "the nearest rows (bottom of the frame) must stay put";
  EXPECT_GT(differs(0, h / 2), 100) << "the far scene should have sunk";
}

TEST_F(GlScreenshotTest, CameraIntoRenderTargetReadsBackItsClearColour) {
  auto target = std::make_shared<RenderTarget>(64, 32);
  Renderer renderer(window_->backend());
  CameraView camera;
  camera.clear = ClearMode::SolidColor;
  camera.background = Color::rgb255(10, 200, 30);
  camera.target = target;
  renderer.beginFrame(window_->drawableSize());
  renderer.drawView(camera, {}, {}, RenderSettings{});
  renderer.endFrame();
  const Picture picture = window_->backend().readTarget(*target);
  ASSERT_EQ(picture.width(), 64);
  ASSERT_EQ(picture.height(), 32);
  EXPECT_EQ(picture.pixel(5, 5) >> 8, 0x0ac81eu);
}

// A wall that sweeps up to the lens: a near-fading surface dissolves in a
// dither over the last half of its distance and is gone nearer than that
// (above its floor height); an ordinary one fills the frame.
TEST_F(GlScreenshotTest, NearFadingSurfacesLeaveTheLensClear) {
  auto wall = [&](float depth, float nearFade, float floor = -100) {
    auto material = Material::lit(Color::rgb255(220, 60, 50));
    if (nearFade > 0) material->setFloat("_NearFade", nearFade);
    material->setFloat("_NearFadeFloor", floor);
    Renderer renderer(window_->backend());
    RenderSettings settings;
    settings.sky = Material::sky(Color::rgb255(40, 90, 240), Color::rgb255(40, 90, 240), Color::rgb255(40, 90, 240));
    CameraView camera;
    const std::vector<DrawItem> items = {
        {box_.get(), material.get(), glm::scale(glm::translate(glm::mat4(1.f), {0, 0, depth + 0.6f}), {20, 20, 1}), 0}};
    renderer.beginFrame(window_->drawableSize());
    renderer.drawView(camera, items, {}, settings);
    renderer.endFrame();
    const Picture frame = window_->backend().readScreen();
    int red = 0, all = 0;
    for (int y = 0; y < frame.height(); y += 3)
      for (int x = 0; x < frame.width(); x += 3, ++all) red += at(frame, x, y).r > 150;
    return float(red) / all;
  };
  EXPECT_GT(wall(1.5f, 0), 0.95f) << "an ordinary surface fills the frame";
  EXPECT_GT(wall(6.f, 4.f), 0.95f) << "beyond its fade distance it is whole";
  EXPECT_LT(wall(1.5f, 4.f), 0.02f) << "nearer than half the distance it is gone";
  EXPECT_GT(wall(1.5f, 4.f, 50), 0.95f) << "below its floor height it stays whole";
  const float half = wall(3.f, 4.f);
  EXPECT_GT(half, 0.3f) << "between, it dissolves";
  EXPECT_LT(half, 0.7f);
}

// Where ES is missing the window takes a desktop core context; the same
// "#version 300 es" shaders must build and draw there too.
TEST_F(GlScreenshotTest, DesktopCoreContextDrawsTheSameShaders) {
  WindowOptions options;
  options.hidden = true;
  options.size = {64, 64};
  options.desktopGlFirst = true;
  auto desktop = Window::open(options);
  ASSERT_TRUE(desktop) << "a desktop context was available but did not take our shaders";
  Renderer renderer(desktop->backend());
  CameraView camera;
  camera.position = {0.f, 0.f, -3.f};
  const std::vector<DrawItem> items = {{box_.get(), red_.get(), glm::mat4(1.f), 0}};
  renderer.beginFrame(desktop->drawableSize());
  renderer.drawView(camera, items, {}, RenderSettings{});
  renderer.endFrame();
  const Picture frame = desktop->backend().readScreen();
  const Brightness centre = at(frame, frame.width() / 2, frame.height() / 2);
  EXPECT_GT(centre.r, 100) << "the red box fills the middle of the frame";
  EXPECT_LT(centre.g, 100);
  desktop.reset();
  window_->makeCurrent();
}

}  // namespace
}  // namespace engine
