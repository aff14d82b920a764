/*
 * Checks the colours that a gradient gives to the corners of interface quads. Each test puts a
 * widget with an image or a text on a canvas, adds the gradient, runs one frame and paints the
 * interface into a batch in memory. The vertex colours of that batch are then compared with the
 * expected bytes, so no window is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EffectsFixture.h"
#include "engine/input/Input.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/effects/Gradient.h"

namespace {

using Bytes = glm::u8vec4;

// Drawn through the interface's own painter, so the tint runs where the game's does.
class GradientTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    engine::Input::setScreenSize(480, 800);
    canvas = engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
  }
  engine::GameObject* widget(glm::vec2 size) {
    auto* object = engine::GameObject::create("Widget", &canvas->transform());
    object->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, size);
    return object;
  }
  static engine::OverlayBatch draw() {
    engine::Loop::runFrame(1 / 60.f);
    engine::OverlayBatch batch;
    engine::Ui::draw(batch);
    return batch;
  }
  // One step of slack per channel allows for rounding: halfway between 0 and 255 is 127.5, which
  // may land on 127 or 128.
  static void expectNear(Bytes got, Bytes want, const char* where) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1) << where << " channel " << i;
  }
  engine::Canvas* canvas = nullptr;
};

// The offset shifts the blend position, which is held between the two ends. With 0.5 the top edge
// moves from 0 to the halfway mix, while the bottom would reach 1.5 and stays at the end colour.
// With -1 the far edge moves from 1 back to 0, so the whole panel shows the start colour.
TEST_F(GradientTest, CornersOfAPanelTakeTheColoursOfTheirEdges) {
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const Bytes R{255, 0, 0, 255}, B{0, 0, 255, 255}, mid{128, 0, 128, 255}, clear{255, 0, 0, 128};
  struct Case {
    const char* name;
    Gradient::Type type;
    float offset;
    engine::Color imageColor;
    Bytes bottomLeft, bottomRight, topRight, topLeft;
  } cases[] = {
      {"vertical: start on top", Gradient::Type::Vertical, 0, {1, 1, 1, 1}, B, B, R, R},
      {"horizontal: start on the left", Gradient::Type::Horizontal, 0, {1, 1, 1, 1}, R, B, B, R},
      {"offset moves toward the end", Gradient::Type::Vertical, 0.5f, {1, 1, 1, 1}, B, B, mid, mid},
      {"negative offset holds the start", Gradient::Type::Horizontal, -1, {1, 1, 1, 1}, R, R, R, R},
      {"the image's own alpha stays", Gradient::Type::Horizontal, -1, {1, 1, 1, 0.5f}, clear, clear, clear, clear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* panel = widget({100, 50});
    panel->addComponent<engine::Image>()->color = c.imageColor;
    auto* gradient = panel->addComponent<Gradient>();
    gradient->GradientType = c.type;
    gradient->Offset = c.offset;
    gradient->StartColor = red;
    gradient->EndColor = blue;
    const engine::OverlayBatch batch = draw();
    ASSERT_EQ(batch.quadCount(), 1u);
    // A quad's vertices run bottom left, bottom right, top right, top left, the same order as the
    // columns of the table.
    expectNear(batch.vertices()[0].color, c.bottomLeft, "bottom left");
    expectNear(batch.vertices()[1].color, c.bottomRight, "bottom right");
    expectNear(batch.vertices()[2].color, c.topRight, "top right");
    expectNear(batch.vertices()[3].color, c.topLeft, "top left");
    // Hidden so that the next case again draws exactly one quad.
    panel->setActive(false);
  }
}

// The box is far taller than the text to tell the two spans apart. If the blend ran over the box,
// glyphs filling its middle third would only go from green 220 down to 185, not from 255 to 150.
TEST_F(GradientTest, OnTextTheBlendSpansTheGlyphsNotTheirBox) {
  auto* label = widget({400, 300});
  auto* text = label->addComponent<engine::Text>();
  text->text = "BONUS";
  text->fontSize = 40;
  text->alignment = engine::TextAnchor::MiddleCenter;
  auto* gradient = label->addComponent<Gradient>();
  gradient->StartColor = engine::Color::rgb255(255, 255, 0);
  gradient->EndColor = engine::Color::rgb255(255, 150, 0);
  const engine::OverlayBatch batch = draw();
  ASSERT_GE(batch.quadCount(), 5u);
  const auto& v = batch.vertices();
  // Larger y is higher on the screen, so the maximum should carry the start colour and the minimum
  // the end colour.
  const auto [low, high] =
      std::minmax_element(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
  ASSERT_LT(high->position.y - low->position.y, 100) << "the glyphs are far smaller than the box";
  expectNear(high->color, {255, 255, 0, 255}, "highest glyph corner");
  expectNear(low->color, {255, 150, 0, 255}, "lowest glyph corner");
}

}  // namespace
