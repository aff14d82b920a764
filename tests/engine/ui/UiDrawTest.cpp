/*
 * Inspects the geometry that the UI produces, with no real graphics backend. The widget tests lay
 * out with a frame, collect an overlay batch and read its vertices and draw commands; one of them
 * goes through the scene renderer into a null backend instead. The fill tests need no canvas and
 * build an image's mesh directly. Positions grow upwards, while a texture's v coordinate is 0 at
 * the top.
 */
#include "UiFixture.h"

#include "engine/render/NullBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VertexTint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class UiDraw : public test::UiFixture {
 protected:
  OverlayBatch draw() {
    frame();  // lays out as the pointer stage does
    OverlayBatch batch;
    Ui::draw(batch);
    return batch;
  }

  // Each quad owns four vertices in a row. Index 0 is its bottom left, 1 the bottom right, 2 the
  // top right and 3 the top left.
  static glm::vec2 corner(const OverlayBatch& batch, size_t quad, int index) {
    return batch.vertices()[quad * 4 + static_cast<size_t>(index)].position;
  }
};

TEST_F(UiDraw, RenderStageDrawsTheCanvasIntoTheOverlayPass) {
  NullBackend backend;
  SceneRenderer::install(backend);
  GameObject* box = imageWidget("Box", {240, 400}, {100, 50});
  box->getComponent<Image>()->color = {1, 0, 0, 1};
  frame();
  // Comes before the checks because a failed ASSERT leaves the test at once, and the renderer
  // would then stay installed with a backend that has gone out of scope. The recorded frame
  // belongs to the backend and can still be read.
  SceneRenderer::uninstall();
  const OverlayBatch& overlay = backend.lastFrame().overlay;
  ASSERT_EQ(overlay.quadCount(), 1u);
  // A 100 x 50 box centred on (240, 400) runs from (190, 375) to (290, 425).
  EXPECT_EQ(overlay.vertices()[0].position, glm::vec2(190, 375));
  EXPECT_EQ(overlay.vertices()[2].position, glm::vec2(290, 425));
  EXPECT_EQ(overlay.vertices()[0].color, glm::u8vec4(255, 0, 0, 255));
  // The image was given no picture, so it draws with its colour alone.
  EXPECT_EQ(overlay.commands()[0].texture, nullptr);
}

TEST_F(UiDraw, TextQuadsSampleTheSyncedGlyphTextureInsideTheirRectangle) {
  GameObject* label = widget("Label", {240, 400}, {300, 60});
  Text* text = label->addComponent<Text>();
  text->text = "Hi";
  text->fontSize = 30;
  text->alignment = TextAnchor::MiddleCenter;
  const OverlayBatch batch = draw();
  ASSERT_EQ(batch.quadCount(), 2u);
  const Texture* glyphs = Ui::glyphTexture();
  ASSERT_EQ(batch.commands().size(), 1u) << "one draw call for the whole label";
  EXPECT_EQ(batch.commands()[0].texture, glyphs);
  EXPECT_EQ(glyphs->format(), TextureFormat::R8);
  for (size_t q = 0; q < 2; ++q) {
    // The label's rectangle is 300 x 60 around (240, 400), so x 90..390 and y 370..430.
    EXPECT_GE(corner(batch, q, 0).x, 90.0f);
    EXPECT_LE(corner(batch, q, 2).x, 390.0f);
    EXPECT_GE(corner(batch, q, 0).y, 370.0f);
    EXPECT_LE(corner(batch, q, 2).y, 430.0f);
  }
  // The texture holds the glyph's ink where the quad's UVs point.
  const glm::vec2 uv = batch.vertices()[3].uv;  // top-left of the H
  // The bottom-right vertex, so the two UVs span the glyph's box from its top-left. Multiplied by
  // the texture's size they give the columns and rows to add up.
  const glm::vec2 uvEnd = batch.vertices()[1].uv;
  int ink = 0;
  for (int y = static_cast<int>(uv.y * glyphs->height()); y < static_cast<int>(uvEnd.y * glyphs->height()); ++y)
    for (int x = static_cast<int>(uv.x * glyphs->width()); x < static_cast<int>(uvEnd.x * glyphs->width()); ++x)
      ink += glyphs->pixels()[static_cast<size_t>(y) * glyphs->width() + x];
  // R8 holds one byte per texel. A sum of zero would mean that the quad points at an empty part of
  // the texture.
  EXPECT_GT(ink, 0);
}

// An outlined label draws its glyphs again in the rim colour around each
// one (and a shadow below), all under the fill, which stays where it was.
TEST_F(UiDraw, AnOutlineRingsEachGlyphBeneathTheFill) {
  Text* text = widget("Label", {240, 400}, {300, 60})->addComponent<Text>();
  text->text = "Hi";
  text->fontSize = 30;
  text->alignment = TextAnchor::MiddleCenter;
  // Half transparent, to show that the rim's alpha is multiplied by the text's.
  text->color = {1, 1, 1, 0.5f};
  const OverlayBatch plain = draw();
  ASSERT_EQ(plain.quadCount(), 2u);
  text->outlineColor = {0, 0, 0, 0.8f};
  text->outlineWidth = 2;
  const OverlayBatch ringed = draw();
  // Two glyphs in ten passes, one whole pass after another: quads 0 and 1 are the shadow, 2 to 17
  // the rim, 18 and 19 the fill.
  ASSERT_EQ(ringed.quadCount(), 2u * 10) << "a shadow, eight rim copies and the fill";
  ASSERT_EQ(ringed.commands().size(), 1u) << "still one draw call";
  for (size_t q = 0; q < 2; ++q) {
    const size_t fill = ringed.quadCount() - 2 + q;
    EXPECT_EQ(corner(ringed, fill, 0), corner(plain, q, 0)) << "the fill is drawn last, in place";
    // 0.5 x 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(ringed.vertices()[fill * 4].color, glm::u8vec4(255, 255, 255, 128));
  }
  float furthest = 0;
  for (size_t q = 2; q < 18; ++q) {
    // 0.8 x 0.5 x 255 = 102.
    EXPECT_EQ(ringed.vertices()[q * 4].color, glm::u8vec4(0, 0, 0, 102)) << "rim colour, faded with the text";
    // Each pass draws both glyphs in the same order, so q % 2 finds the same glyph in the plain
    // batch.
    const glm::vec2 moved = corner(ringed, q, 0) - corner(plain, q % 2, 0);
    // Keeps the larger of the x and y shifts over all rim copies, which at scale 1 must equal the
    // outline width of 2.
    furthest = std::max(furthest, std::max(std::abs(moved.x), std::abs(moved.y)));
  }
  EXPECT_NEAR(furthest, 2, 0.01f);
  EXPECT_LT(corner(ringed, 0, 0).y, corner(plain, 0, 0).y) << "the shadow falls below";
}

TEST_F(UiDraw, LargerScreenScalesWidgetsAndDrawsTextAtThePixelSize) {
  Input::setScreenSize(960, 1600);
  imageWidget("Box", {240, 400}, {100, 50});
  Text* text = widget("Label", {240, 200}, {300, 60})->addComponent<Text>();
  text->text = "Hi";
  text->fontSize = 30;
  const OverlayBatch batch = draw();
  // Twice the corners at scale 1, (190, 375) and (290, 425). The box was created before the label,
  // so it is quad 0.
  EXPECT_EQ(corner(batch, 0, 0), glm::vec2(380, 750));
  EXPECT_EQ(corner(batch, 0, 2), glm::vec2(580, 850));
  // A font size of 30 at scale 2.
  EXPECT_EQ(text->laidOut().fontSize, 60.0f) << "glyphs rasterised for the screen, not stretched";
}

TEST_F(UiDraw, MaskClipsItsChildrenOnly) {
  GameObject* view = imageWidget("View", {240, 400}, {200, 100});
  view->addComponent<RectMask>();
  // 400 wide and centred in a 200-wide view, so it sticks out by 100 on both sides.
  imageWidget("Row", {100, 50}, {400, 40}, &view->transform());
  imageWidget("After", {240, 700}, {50, 50});
  const OverlayBatch batch = draw();
  // A change of scissor starts a new command, so three plain boxes can't share one here.
  ASSERT_EQ(batch.commands().size(), 3u);
  EXPECT_FALSE(batch.commands()[0].scissored) << "the mask's own graphic is not clipped";
  EXPECT_TRUE(batch.commands()[1].scissored);
  // The view's rectangle, 200 x 100 around (240, 400).
  EXPECT_EQ(batch.commands()[1].scissor, (ScreenRect{{140, 350}, {340, 450}}));
  EXPECT_FALSE(batch.commands()[2].scissored);
}

// Fades the top edge of a widget to transparent, as a gradient would.
class FadeTop : public VertexTint {
 public:
  // Works on the built mesh, where a box's top vertices lie on rect.max.y. The alpha is
  // overwritten and not multiplied, so whatever alpha the widget had at that edge is lost.
  void modify(UiMesh& mesh, const UiRect& rect) override {
    for (UiQuad& quad : mesh.quads)
      for (UiVertex& v : quad)
        if (v.position.y >= rect.max.y) v.color.a = 0.5f;
  }
};

TEST_F(UiDraw, VertexTintChangesTheWidgetsVertices) {
  GameObject* box = imageWidget("Box", {240, 400}, {100, 50});
  box->addComponent<FadeTop>();
  const OverlayBatch batch = draw();
  ASSERT_EQ(batch.quadCount(), 1u);
  EXPECT_EQ(batch.vertices()[0].color.a, 255);  // bottom
  EXPECT_EQ(batch.vertices()[2].color.a, 128);  // top
}

TEST_F(UiDraw, RawImageShowsARenderTargetsTexture) {
  auto target = std::make_shared<RenderTarget>(64, 64, "Opponent");
  RawImage* view = widget("Opponent", {240, 400}, {120, 120})->addComponent<RawImage>();
  view->setRenderTarget(target);
  // Ends the picture halfway across the texture, a value that the vertex check below can
  // recognise.
  view->uvBottomRight = {0.5f, 1};
  const OverlayBatch batch = draw();
  ASSERT_EQ(batch.commands().size(), 1u);
  EXPECT_EQ(batch.commands()[0].texture, target->texture().get());
  EXPECT_EQ(batch.vertices()[1].uv, glm::vec2(0.5f, 1));  // bottom-right corner
}

// Covers an inactive object, a disabled graphic, zero alpha and an active child of an inactive
// parent. A single quad from any of them would make the batch non-empty.
TEST_F(UiDraw, HiddenDisabledAndInvisibleWidgetsDrawNothing) {
  imageWidget("Hidden", {100, 100}, {10, 10})->setActive(false);
  imageWidget("Disabled", {200, 100}, {10, 10})->getComponent<Image>()->setEnabled(false);
  imageWidget("Invisible", {300, 100}, {10, 10})->getComponent<Image>()->color.a = 0;
  GameObject* parent = widget("Hidden parent", {240, 400}, {10, 10});
  imageWidget("Child", {0, 0}, {10, 10}, &parent->transform());
  parent->setActive(false);
  EXPECT_TRUE(draw().empty());
}

// Half the cross product of two edges; the absolute value makes the winding irrelevant.
float triangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Splits the quad along the diagonal from 0 to 2, which is right for convex quads. If two
// neighbouring corners coincide, one triangle is empty and the other still gives the full area.
float quadArea(const UiQuad& q) {
  return triangleArea(q[0].position, q[1].position, q[2].position) +
         triangleArea(q[0].position, q[2].position, q[3].position);
}

struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  float amount;
  UiRect bounds;  // of the drawn part, in a 100 x 100 rectangle from (0, 0)
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

// Checks area and bounds together, as neither is enough alone. A radial quarter and a radial
// eighth share the bounds (50, 50) to (100, 100) but cover 2500 and 1250. A bar filled from the
// wrong side would have the right area and the wrong bounds.
TEST_P(ImageFill, DrawsOnlyTheFilledShare) {
  const FillCase& c = GetParam();
  Image image;
  image.type = ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.setFillAmount(c.amount);
  UiMesh mesh;
  image.buildMesh(mesh, {{0, 0}, {100, 100}}, 1);
  float area = 0;
  // Sums the pieces one by one, so pieces that overlap would push the total above the filled
  // share.
  for (const UiQuad& q : mesh.quads) area += quadArea(q);
  EXPECT_NEAR(area, 10000 * c.amount, 1);
  const UiRect bounds = mesh.bounds();
  EXPECT_NEAR(bounds.min.x, c.bounds.min.x, 0.01);
  EXPECT_NEAR(bounds.min.y, c.bounds.min.y, 0.01);
  EXPECT_NEAR(bounds.max.x, c.bounds.max.x, 0.01);
  EXPECT_NEAR(bounds.max.y, c.bounds.max.y, 0.01);
}

// The radial cases turn clockwise from their origin. An eighth from the top ends at the corner
// (100, 100), so it is the triangle (50, 50), (50, 100), (100, 100). Three quarters from the
// bottom leave out only the bottom-right quarter, so the bounds are still the whole rectangle. The
// empty case expects zero bounds as well as zero area.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(
        FillCase{"HalfFromLeft", FillMethod::Horizontal, FillOrigin::Left, 0.5f, {{0, 0}, {50, 100}}},
        FillCase{"QuarterFromRight", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{75, 0}, {100, 100}}},
        FillCase{"ThirdFromTop", FillMethod::Vertical, FillOrigin::Top, 0.3f, {{0, 70}, {100, 100}}},
        // Clockwise from the top: the top-right quarter.
        FillCase{"RadialQuarter", FillMethod::Radial360, FillOrigin::Top, 0.25f, {{50, 50}, {100, 100}}},
        FillCase{"RadialEighth", FillMethod::Radial360, FillOrigin::Top, 0.125f, {{50, 50}, {100, 100}}},
        FillCase{"RadialThreeQuarters", FillMethod::Radial360, FillOrigin::Bottom, 0.75f, {{0, 0}, {100, 100}}},
        FillCase{"Empty", FillMethod::Radial360, FillOrigin::Bottom, 0, {{0, 0}, {0, 0}}}),
    [](const auto& info) { return info.param.name; });

// The drawn half is 50 wide, so its right edge must sample u 0.5. With u 1 there, the whole
// picture would be pressed into half the width.
TEST(ImageFillUv, EmptyingBarShowsLessOfThePictureNotASqueezedOne) {
  Image image;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.setFillAmount(0.5f);
  UiMesh mesh;
  image.buildMesh(mesh, {{0, 0}, {100, 20}}, 1);
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.quads[0][2].uv, glm::vec2(0.5f, 0));  // top-right corner of the drawn half
  EXPECT_EQ(mesh.quads[0][0].uv, glm::vec2(0, 1));
}

}  // namespace
}  // namespace engine
