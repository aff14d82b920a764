/*
 * Builds the collection page in code: a camera carrying PageConstructHero, a canvas of widgets and
 * a stage for the models, with the results written straight into the page component's fields.
 * Positions are given in pixels of a 480 by 800 canvas, and onStage turns such pixels into stage
 * units so that models line up with their frames. BuildCollectionPage keeps the container inactive
 * while rows and widgets fill those fields, then asks for the texts and restores the container's
 * earlier state. Button presses reach the page by method name, so renaming a handler means
 * changing its string here too.
 */
#include "game/content/screens/CollectionPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PageStage.h"
#include "game/content/screens/PageWidgets.h"
#include "game/content/track/TrackMaterials.h"
#include "game/flow/ChangeImageClick.h"
#include "game/flow/PageConstructHero.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
namespace look = PageLook;

namespace {
const Color kStageBack = Color::rgb255(60, 110, 190);
const Color kFloor = Color::rgb255(80, 130, 210);

// The stage camera (no pitch, 40° high, 5.5 away at 1.2 up) sees the
// reference canvas as 2.4 × 4 units at the stage's depth: a point of the
// canvas in pixels maps to the stage like this.
constexpr float kEye = 1.2f, kHalfH = 2.0f, kHalfW = 1.2f;
// Pixels count from the lower left. The centre (240, 400) gives (0, 1.2), and (150, 300) gives x =
// (0.625 - 1) * 1.2 = -0.45 and y = 1.2 + (0.75 - 1) * 2 = 0.7. The constants depend on the camera
// set in BuildCollectionPage: 5.5 * tan 20° is about 2, and 2 * 480 / 800 is 1.2, so the two must
// change together.
glm::vec3 onStage(float px, float py, float z = 0) {
  return {(px / 240.f - 1) * kHalfW, kEye + (py / 400.f - 1) * kHalfH, z};
}

GameObject* thumbTemplate(const char* name, glm::vec2 size) {
  GameObject* t = GameObject::createTemplate(name);
  t->setLayer(engine::Layers::UI);
  t->addComponent<engine::RectTransform>()->place({0, 0}, size, {0, 0});
  auto* frame = t->addComponent<engine::Image>();
  frame->color = look::kRow;
  // The frame sits under the model; only its rim shows round it.
  ScreenKit::Picture("IconSale", &t->transform(), {{1, 1}, {22, 22}, {-2, -2}}, {1, 1, 1, 0});
  auto* thumb = t->addComponent<ChangeImageClick>();
  thumb->colorOriginButton = {look::kRow.r, look::kRow.g, look::kRow.b, 0.4f};
  thumb->colorFontButton = {look::kTabOn.r, look::kTabOn.g, look::kTabOn.b, 0.45f};
  // Replaces the row colour set above, so a thumbnail starts in the same tint that the click
  // component holds as its original one.
  frame->color = thumb->colorOriginButton;
  t->addComponent<engine::Button>()->onClick.addMethod(thumb, "Click");
  return t;
}

void rows(PageConstructHero& page) {
  for (int i = 0; i < 7; ++i) {
    // Frames are 60 wide and stand 64 apart, which leaves 4 pixels between them; the seventh is
    // centred at 432 and ends at 462, still on the canvas.
    const float cx = 48 + 64.f * i;
    page.thumbAtHero.push_back({cx - 30, 150});
    page.pointShowThumHero.push_back(onStage(cx, 160, 0));
  }
  for (int i = 0; i < 10; ++i) {
    // Two rows of five, the upper one first. Slot 7 falls in column 2 of the lower row, so its
    // centre is (240, 148) and its frame starts at (198, 108). The 42 and 40 are half the
    // ThumbSkis size and must follow it.
    const float cx = 60 + 90.f * (i % 5);
    const float cy = i < 5 ? 236 : 148;
    page.thumbAtSkis.push_back({cx - 42, cy - 40});
    page.pointShowThumSkis.push_back(onStage(cx, cy, 0));
  }
  page.pointShowHero = onStage(150, 300, 0);
  page.scaleShowHero = 0.85f;
  page.pointShowSkis = onStage(150, 330, 0);
  page.scaleShowSkis = 0.8f;
}

void panel(PageConstructHero& page, Transform* c, bool heroes) {
  GameObject* p = ScreenKit::Full(heroes ? "PanelBuyHero" : "PanelBuySkis", c);
  Transform* t = &p->transform();
  auto* card = ScreenKit::Picture("Card", t, {{1, 0}, {210, 250}, {-10, 370}}, {0.08f, 0.12f, 0.3f, 0.7f});
  engine::Text* note = ScreenKit::Label("TextNote", &card->transform(), {{0.5f, 1}, {190, 200}, {0, -10}}, 20,
                                        look::kWhite, TextAnchor::UpperLeft);
  note->wrap = true;
  auto* badge = ScreenKit::Picture("IconSale", &card->transform(), {{1, 1}, {40, 40}, {-6, -6}}, {1, 1, 1, 0});
  engine::Button* buy = PageWidgets::Action("ButtonCoin", t, {{1, 0}, {210, 64}, {-10, 296}}, look::kPlay, page,
                                            heroes ? "ButtonCoinHeroClick" : "ButtonCoinSkisClick", 28);
  GameObject* content = ScreenKit::Full("Content", t);
  if (heroes) {
    page.textNoteHero = note;
    page.iconHeroSale = badge;
    page.textValueHero = ScreenKit::Caption(*buy);
    page.contentHero = content;
    page.itemTempHero = thumbTemplate("ThumbHero", {60, 96});
    page.panelBuyHero = p;
  } else {
    page.textNoteSkis = note;
    page.iconSkisSale = badge;
    page.textValueSkis = ScreenKit::Caption(*buy);
    page.contentSkis = content;
    page.itemTempSkis = thumbTemplate("ThumbSkis", {84, 80});
    page.panelBuySkis = p;
    // Both panels share the same area, so the page starts with the hero one open.
    p->setActive(false);
  }
}

void widgets(PageConstructHero& page, Transform* c) {
  engine::Text *keys = nullptr, *coins = nullptr;
  PageWidgets::Totals(c, &keys, &coins);
  page.textKey = keys;
  page.textCoin = coins;
  page.textHighScore = PageWidgets::CountUp("TextHighScore", c, {{0.5f, 1}, {200, 36}, {0, -132}}, 26);
  engine::Button* heroes = PageWidgets::Action("ButtonHeroes", c, {{0, 1}, {220, 50}, {20, -76}}, look::kTabOn, page,
                                               "ButtonBuyHeroClick", 24);
  page.textCharactersA = ScreenKit::Caption(*heroes);
  engine::Button* boards = PageWidgets::Action("ButtonBoards", c, {{1, 1}, {220, 50}, {-20, -76}}, look::kSide, page,
                                               "ButtonBuySkisClick", 24);
  page.textHoverboardA = ScreenKit::Caption(*boards);
  PageWidgets::PairTabs(*heroes, *boards);
  panel(page, c, true);
  panel(page, c, false);
  const PageWidgets::WayOnCaptions way = PageWidgets::WayOn(c, page);
  page.textGoHome = way.home;
  page.textPlay = way.play;
  page.textRank = way.rank;
}

void floor(GameObject& stage) {
  GameObject* ground = GameObject::create("Floor", &stage.transform());
  // Lowered by half the 0.1 thickness, so the top lies at 0.7, the height that canvas row 300 maps
  // to and where the chosen hero is placed.
  ground->transform().setLocalPosition({0, onStage(0, 300).y - 0.05f, 3});
  ground->addComponent<engine::MeshRenderer>(engine::Shapes::cylinder(2.2f, 0.1f, 24, kFloor),
                                             TrackMaterials::Painted());
}
}  // namespace

void BuildCollectionPage(GameObject& container) {
  const bool wasActive = container.activeSelf();
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageConstructHero>();
  Transform* canvas = PageWidgets::Canvas(container, "CanvasConstructHero");
  GameObject& stage = PageStage::Build(container, canvas, kStageBack, 5.5f, kEye, 40, 0);
  page->stage = &stage;
  floor(stage);
  rows(*page);
  widgets(*page, canvas);
  page->ChangeAllLanguage();
  container.setActive(wasActive);
}
