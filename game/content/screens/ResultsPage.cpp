#include "game/content/screens/ResultsPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
const Color kKey = Color::rgb255(80, 160, 255);
const Color kCoin = Color::rgb255(255, 196, 40);
const Color kPlay = Color::rgb255(58, 178, 92);
const Color kSide = Color::rgb255(70, 92, 150);

constexpr int kSortOrder = 10;  // over the main screen's canvas

engine::Image* disc(const char* name, engine::Transform* parent, const Place& at, Color color) {
  engine::Image* image = ScreenKit::Picture(name, parent, at, color);
  image->sprite = *ScreenSprites::Disc();
  return image;
}

// An icon and a number side by side, the number left-aligned after it.
engine::Text* counter(const char* name, engine::Transform* parent, const Place& at, Color icon, float fontSize) {
  GameObject* row = ScreenKit::Box(name, parent, at);
  const float d = at.size.y * 0.7f;
  disc("Icon", &row->transform(), {{0, 0.5f}, {d, d}, {0, 0}}, icon);
  return ScreenKit::Label("Count", &row->transform(), {{0, 0.5f}, {at.size.x - d - 10, at.size.y}, {d + 10, 0}}, fontSize,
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

  page.textKey = counter("TotalKeys", c, {{0, 1}, {170, 44}, {20, -20}}, kKey, 30);
  page.textCoin = counter("TotalCoins", c, {{1, 1}, {190, 44}, {-20, -20}}, kCoin, 30);

  page.textScore = ScreenKit::Label("TextScore", c, {{0.5f, 1}, {400, 44}, {0, -110}}, 32, kSoft);
  page.textHighScore = countUp("TextHighScore", c, {{0.5f, 1}, {440, 90}, {0, -156}}, 72);

  GameObject* coins = ScreenKit::Box("RunCoins", c, {{0.5f, 1}, {260, 56}, {0, -260}});
  disc("Icon", &coins->transform(), {{0, 0.5f}, {40, 40}, {0, 0}}, kCoin);
  page.textHighCoin = countUp("TextHighCoin", &coins->transform(), {{0, 0.5f}, {200, 56}, {56, 0}}, 44);
  page.textHighCoin->alignment = TextAnchor::MiddleLeft;

  page.textBestScore = ScreenKit::Label("TextBestScore", c, {{0.5f, 1}, {400, 36}, {0, -352}}, 26, kSoft);
  page.fbScore = ScreenKit::Label("FbScore", c, {{0.5f, 1}, {400, 50}, {0, -390}}, 40, kWhite);

  engine::Button* twice = ScreenKit::Button("DoubleCoin", c, {{0.5f, 1}, {300, 64}, {0, -486}}, page.colorBlinkCoinA, "", 28);
  twice->onClick.addMethod(&page, "DoubleCoins");
  page.doubleCoin = twice;
  page.textDoubleCoin = ScreenKit::Caption(*twice);
  page.textDoubleCoin->color = page.colorBlinkTextA;

  engine::Button* play = ScreenKit::Button("ButtonPlay", c, {{0.5f, 0}, {280, 86}, {0, 140}}, kPlay, "", 44);
  play->onClick.addMethod(&page, "ButtonPlayClick");
  page.textPlay = ScreenKit::Caption(*play);
  engine::Button* home = ScreenKit::Button("ButtonGoHome", c, {{0, 0}, {190, 64}, {24, 40}}, kSide, "", 28);
  home->onClick.addMethod(&page, "ButtonGoHomeClick");
  page.textGoHome = ScreenKit::Caption(*home);
  engine::Button* shop = ScreenKit::Button("ButtonShop", c, {{1, 0}, {190, 64}, {-24, 40}}, kSide, "", 28);
  shop->onClick.addMethod(&page, "ButtonShopClick");
  page.textShop = ScreenKit::Caption(*shop);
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
