#include "game/content/screens/ResultsPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/PressBounce.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ShapeCanvas.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/progression/EffectUpScore.h"
#include "game/progression/PageAchievement.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Place = ScreenKit::Place;

namespace {
const Color kBackground = Color::rgb255(24, 36, 72);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kSoft = Color::rgb255(180, 196, 230);
const Color kPlay = ScreenKit::Colors::Go();
const Color kSide = ScreenKit::Colors::Side();

constexpr int kSortOrder = 10;  // over the main screen's canvas

// An icon and a number side by side on a dark pill, the number after it.
engine::Text* counter(const char* name, engine::Transform* parent, const Place& at, Icon icon, float fontSize) {
  const Color pill{0.02f, 0.04f, 0.14f, 0.6f};
  RoundedPanel* row = ScreenKit::Panel(name, parent, at, pill, at.size.y / 2);
  row->top = row->bottom = pill;
  row->borderWidth = 2;
  row->border = Color{1, 1, 1, 0.18f};
  row->shadow.a = 0;
  const float d = at.size.y + 4;
  ScreenKit::IconImage("Icon", &row->transform(), {{0, 0.5f}, {d, d}, {2, 0}}, icon);
  return ScreenKit::Title("Count", &row->transform(), {{0, 0.5f}, {at.size.x - d - 14, at.size.y}, {d + 8, 0}}, fontSize,
                          kWhite, TextAnchor::MiddleLeft);
}

engine::Text* countUp(const char* name, engine::Transform* parent, const Place& at, float fontSize) {
  engine::Text* text = ScreenKit::Label(name, parent, at, fontSize, kWhite);
  text->bestFit = false;  // the pulse changes the size; fitting would fight it
  text->text = "0";
  text->gameObject().addComponent<EffectUpScore>();
  return text;
}

ResultsPageRefs buildWidgets(PageAchievement& page, engine::Transform* c) {
  ScreenKit::Picture("Background", c, {}, kBackground)->gameObject().getComponent<engine::RectTransform>()->stretch();

  page.textKey = counter("TotalKeys", c, {{0, 1}, {170, 44}, {20, -20}}, Icon::Key, 28);
  page.textCoin = counter("TotalCoins", c, {{1, 1}, {190, 44}, {-20, -20}}, Icon::Coin, 28);

  page.textScore = ScreenKit::Label("TextScore", c, {{0.5f, 1}, {400, 44}, {0, -110}}, 32, kSoft);
  page.textHighScore = countUp("TextHighScore", c, {{0.5f, 1}, {440, 90}, {0, -156}}, 72);
  page.textHighScore->display = true;
  ScreenKit::Outline(*page.textHighScore, 3);

  GameObject* coins = ScreenKit::Box("RunCoins", c, {{0.5f, 1}, {260, 56}, {0, -260}});
  ScreenKit::IconImage("Icon", &coins->transform(), {{0, 0.5f}, {48, 48}, {0, 0}}, Icon::Coin);
  page.textHighCoin = countUp("TextHighCoin", &coins->transform(), {{0, 0.5f}, {200, 56}, {56, 0}}, 44);
  page.textHighCoin->alignment = TextAnchor::MiddleLeft;
  page.textHighCoin->display = true;
  ScreenKit::Outline(*page.textHighCoin, 2);

  page.textBestScore = ScreenKit::Label("TextBestScore", c, {{0.5f, 1}, {400, 36}, {0, -352}}, 26, kSoft);
  page.fbScore = ScreenKit::Title("FbScore", c, {{0.5f, 1}, {400, 50}, {0, -390}}, 40, kWhite);

  engine::Button* twice = ScreenKit::Button("DoubleCoin", c, {{0.5f, 1}, {300, 64}, {0, -486}}, page.colorBlinkCoinA, "", 28);
  twice->onClick.addMethod(&page, "DoubleCoins");
  page.doubleCoin = twice;
  // Its colours blink between two paints; a white rounded face takes either.
  ShapeCanvas face(300, 64);
  face.FillGradient(ShapeCanvas::Box({0, 0}, {4.6f, 0.92f}, 0.5f), Color{1, 1, 1, 1}, Color{0.82f, 0.82f, 0.86f, 1});
  twice->gameObject().getComponent<engine::Image>()->sprite = *face.ToSprite();
  twice->gameObject().addComponent<PressBounce>();
  page.textDoubleCoin = ScreenKit::Caption(*twice);
  page.textDoubleCoin->display = true;
  page.textDoubleCoin->color = page.colorBlinkTextA;

  Icon playIcon = Icon::Play, homeIcon = Icon::Home, shopIcon = Icon::Shop;
  engine::Button* play = ScreenKit::KitButton("ButtonPlay", c, {{0.5f, 0}, {280, 86}, {0, 140}}, kPlay, "", 44, &playIcon);
  play->onClick.addMethod(&page, "ButtonPlayClick");
  page.textPlay = ScreenKit::Caption(*play);
  engine::Button* home = ScreenKit::KitButton("ButtonGoHome", c, {{0, 0}, {200, 66}, {20, 40}}, kSide, "", 26, &homeIcon);
  home->onClick.addMethod(&page, "ButtonGoHomeClick");
  page.textGoHome = ScreenKit::Caption(*home);
  engine::Button* shop = ScreenKit::KitButton("ButtonShop", c, {{1, 0}, {200, 66}, {-20, 40}}, ScreenKit::Colors::Video(), "", 26, &shopIcon);
  shop->onClick.addMethod(&page, "ButtonShopClick");
  page.textShop = ScreenKit::Caption(*shop);
  // The shop page is not built yet and would be a dead end with no way back.
  shop->gameObject().setActive(false);
  KeyboardFocus::On(c->gameObject(), {play, home, twice});
  return {play, shop};
}
}  // namespace

ResultsPageRefs BuildResultsPage(GameObject& container) {
  const bool wasActive = container.activeSelf();
  container.setActive(false);
  engine::Transform* found = container.transform().find("MainCamera");
  GameObject* cam = found ? &found->gameObject() : GameObject::create("MainCamera", &container.transform());
  auto* page = cam->addComponent<PageAchievement>();

  GameObject* canvas = GameObject::create("CanvasAchievement", &container.transform());
  canvas->setLayer(engine::Layers::UI);
  canvas->addComponent<engine::Canvas>()->sortOrder = kSortOrder;
  const ResultsPageRefs refs = buildWidgets(*page, &canvas->transform());
  page->ChangeAllLanguage();
  container.setActive(wasActive);
  return refs;
}
