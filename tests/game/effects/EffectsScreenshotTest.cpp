// The game's look through the real GL backend, the way a frame of the game
// is made: lit boxes under fog and the curved-world bend, the interface on
// top with one line in each of the eleven languages and a gradient title.
// Needs a display: Xvfb (run under xvfb-run) or SDL's offscreen driver;
// skips where neither can run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Window.h"
#include "engine/text/Language.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/Gradient.h"
#include "game/localisation/AllLanguages.h"
#include "tests/support/ResetProcess.h"

namespace {

// Under ctest the environment asks for SDL's dummy video driver, which has
// no GL; the offscreen driver has, and needs no X server.
void preferADriverWithGl() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool x11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  if (driver && std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", x11 ? "x11" : "offscreen", 1);
}

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

// A screen rectangle in pixels from the bottom left, ends excluded.
struct Box {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  Box grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

const engine::Color kPanel = engine::Color::rgb255(20, 24, 48);

class EffectsScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    preferADriverWithGl();
    engine::WindowOptions options;
    options.hidden = true;
    window_ = engine::Window::open(options).release();
  }
  // The window stays open until the process ends: closing it unloads the
  // GL driver, and the leak checker could then no longer tell the driver's
  // own one-off allocations from ours.
  void SetUp() override {
    if (!window_)
      GTEST_SKIP() << "no display with GL here (tried " << std::getenv("SDL_VIDEODRIVER")
                   << "); run under xvfb-run to include this test";
    tramble::testing::ResetProcess();
    const glm::ivec2 size = window_->drawableSize();
    engine::Input::setScreenSize(size.x, size.y);
    engine::SceneRenderer::install(window_->backend());
  }
  void TearDown() override {
    if (!window_) return;
    engine::SceneRenderer::uninstall();
    tramble::testing::ResetProcess();
  }

  static Rgb at(const engine::Picture& p, int x, int yFromBottom) {
    const std::uint32_t c = p.pixel(x, p.height() - 1 - yFromBottom);
    return {int(c >> 24), int((c >> 16) & 255), int((c >> 8) & 255)};
  }

  void buildWorld() {
    engine::RenderSettings& look = engine::RenderSettings::global();
    look.fog = {true, engine::Color::rgb255(200, 220, 240), 15.f, 55.f};
    look.bend = {true, 2.f, -3.f, 12.f, 12.f};
    look.sky = engine::Material::sky(engine::Color::rgb255(70, 130, 210), engine::Color::rgb255(200, 220, 240),
                                     engine::Color::rgb255(90, 90, 90));
    auto* eye = engine::GameObject::create("MainCamera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({0.f, 3.f, -6.f});
    eye->transform().setEulerAngles({24.f, 0.f, 0.f});
    eye->addComponent<engine::Camera>();
    auto box = engine::Shapes::box({1.2f, 1.2f, 1.2f});
    auto red = engine::Material::lit(engine::Color::rgb255(220, 60, 50));
    for (int i = 0; i < 21; ++i) {
      auto* b = engine::GameObject::create("Box");
      b->transform().setPosition({(i % 3 - 1) * 2.5f, 0.6f, 9.f + (i / 3) * 8.f});
      b->transform().setEulerAngles({0.f, 20.f * (i % 3), 0.f});
      b->addComponent<engine::MeshRenderer>(box, red);
    }
    auto* ground = engine::GameObject::create("Ground");
    ground->addComponent<engine::MeshRenderer>(engine::Shapes::plane({30.f, 200.f}, 40),
                                               engine::Material::lit(engine::Color::rgb255(110, 150, 90)));
  }

  engine::Text* line(engine::Transform& parent, float top, float height, const std::string& text,
                     engine::Language language, float fontSize) {
    auto* object = engine::GameObject::create("Line", &parent);
    object->addComponent<engine::RectTransform>()->place({0.5f, 1.f}, {440.f, height}, {0.f, -top});
    auto* t = object->addComponent<engine::Text>();
    t->text = text;
    t->language = language;
    t->fontSize = fontSize;
    t->wrap = false;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
    return t;
  }

  // Title, then one line per language, over a dark panel on the lower part;
  // the horizon, the fog and the bend stay in view above it.
  void buildInterface() {
    auto* root = engine::GameObject::create("Canvas");
    root->addComponent<engine::Canvas>();
    auto* panel = engine::GameObject::create("Panel", &root->transform());
    panel->addComponent<engine::RectTransform>()->place({0.5f, 0.f}, {460.f, 440.f}, {0.f, 8.f});
    panel->addComponent<engine::Image>()->color = kPanel;
    panelRect = panel->getComponent<engine::RectTransform>();
    title = line(panel->transform(), 4, 46, AllLanguages::gameName, engine::Language::English, 36);
    auto* tint = title->gameObject().addComponent<Gradient>();
    tint->StartColor = engine::Color::rgb255(255, 255, 0);
    tint->EndColor = engine::Color::rgb255(255, 90, 0);
    for (int i = 0; i < AllLanguages::languageCount; ++i) {
      const std::string text = AllLanguages::listLanguage[i] + ": " + AllLanguages::menuTapToPlay[i];
      lines.push_back(line(panel->transform(), 52 + i * 34.f, 32, text, static_cast<engine::Language>(i), 21));
    }
  }

  engine::Picture render() {
    for (int i = 0; i < 3; ++i) engine::Loop::runFrame(1 / 60.f);  // the last one is on screen
    engine::Picture frame = window_->backend().readScreen();
    window_->present();
    if (const char* dir = std::getenv("TRAMBLE_SCREENSHOT_DIR"))
      frame.writePng(std::string(dir) + "/effects_languages.png");
    return frame;
  }

  // Where a text's glyphs were laid out, on the screen.
  static Box inkBox(const engine::Text& text) {
    const auto* rect = text.gameObject().getComponent<engine::RectTransform>();
    const glm::vec2 origin = rect->toScreen(rect->rect().min);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::GlyphQuad& q : text.laidOut().quads) {
      lo = glm::min(lo, origin + q.min);
      hi = glm::max(hi, origin + q.max);
    }
    return {int(lo.x), int(lo.y), int(hi.x) + 1, int(hi.y) + 1};
  }

  static Box screenBox(const engine::RectTransform& rect) {
    const auto corners = rect.screenCorners();
    return {int(corners[0].x), int(corners[0].y), int(corners[2].x), int(corners[2].y)};
  }

  static bool isInk(Rgb c) { return c.sum() > 330; }

  static engine::Window* window_;
  engine::RectTransform* panelRect = nullptr;
  engine::Text* title = nullptr;
  std::vector<engine::Text*> lines;
};

engine::Window* EffectsScreenshotTest::window_ = nullptr;

TEST_F(EffectsScreenshotTest, BoxesUnderFogAndBendWithALineInEveryLanguage) {
  buildWorld();
  buildInterface();
  const engine::Picture frame = render();
  ASSERT_EQ(frame.width(), window_->drawableSize().x);

  // The world above the panel: shaded red boxes, ground and fog, not a flat fill.
  const Box panel = screenBox(*panelRect);
  std::set<std::uint32_t> colours;
  int reddish = 0;
  for (int y = panel.y1 + 2; y < frame.height(); y += 3)
    for (int x = 0; x < frame.width(); x += 3) {
      colours.insert(frame.pixel(x, frame.height() - 1 - y) | 0xff);
      const Rgb c = at(frame, x, y);
      reddish += c.r > c.g + 60 && c.r > c.b + 60;
    }
  EXPECT_GT(colours.size(), 40u) << "the world looks blank or flat";
  EXPECT_GT(reddish, 50) << "the lit boxes are missing";

  // Every line laid out with real glyphs (no missing-glyph boxes) ...
  std::vector<Box> boxes;
  for (int i = 0; i < AllLanguages::languageCount; ++i) {
    const engine::Text& t = *lines[static_cast<size_t>(i)];
    ASSERT_EQ(t.laidOut().lines.size(), 1u) << t.text;
    for (const engine::PlacedGlyph& g : t.laidOut().glyphs)
      EXPECT_NE(g.glyph, 0u) << "a glyph is missing in " << t.text;
    boxes.push_back(inkBox(t));
  }
  boxes.push_back(inkBox(*title));
  // ... ink inside each line's box ...
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    int ink = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, frame.height()); ++y)
      for (int x = std::max(b.x0, 0); x < std::min(b.x1, frame.width()); ++x) ink += isInk(at(frame, x, y));
    const int area = (b.x1 - b.x0) * (b.y1 - b.y0);
    EXPECT_GT(ink, area / 20) << "no text drawn where line " << i << " was laid out";
  }
  // ... and none anywhere else on the panel.
  int stray = 0;
  for (int y = panel.y0 + 2; y < panel.y1 - 2; ++y)
    for (int x = panel.x0 + 2; x < panel.x1 - 2; ++x) {
      bool inside = false;
      for (const Box& b : boxes) inside = inside || b.grown(2).contains(x, y);
      if (!inside) stray += isInk(at(frame, x, y));
    }
  EXPECT_EQ(stray, 0) << "text pixels stand outside every laid-out line";

  // The title's gradient: yellow on top, orange at the bottom.
  const Box t = boxes.back();
  auto meanGreen = [&](int y0, int y1) {
    long sum = 0, n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = t.x0; x < t.x1; ++x)
        if (const Rgb c = at(frame, x, y); c.r > 200) sum += c.g, ++n;
    return n ? double(sum) / double(n) : 0.0;
  };
  const int third = (t.y1 - t.y0) / 3;
  EXPECT_GT(meanGreen(t.y1 - third, t.y1), meanGreen(t.y0, t.y0 + third) + 40);
}

}  // namespace
