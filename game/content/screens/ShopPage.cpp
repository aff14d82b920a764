/*
 * Builds the shop page: totals and best score on top, two tabs, and a panel each for consumables
 * and upgrades, whose rows come from two tables. Every row carries a controller component and a
 * buying component that share the article's code and some of the labels. BuildShopPage runs
 * build() while the container is inactive, and build() creates the totals before the panels
 * because the rows take page.textCoin from them.
 */
#include "game/content/screens/ShopPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PageWidgets.h"
#include "game/progression/ButtonBuyItem.h"
#include "game/progression/ButtonUpgradesItem.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/PageShopItems.h"
#include "game/progression/UpgradesController.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using Place = ScreenKit::Place;
namespace look = PageLook;

namespace {
// The tabs start at -132 and are 50 high, so they end at -182, and the panels begin 14 units
// lower.
constexpr float kRowTop = -196;  // below the totals, the best score and the tabs

// One consumable row. The member pointers select the page fields that receive the row's name and
// note labels, so one loop can fill differently named fields; a new article needs two such fields
// in PageShopItems.
struct Article {
  int code;
  float price;
  Color icon;
  TextRef PageShopItems::*name;
  TextRef PageShopItems::*note;
};

// Prices in coins, set with the scene as the article's number.
const Article kConsumables[] = {
    {2, 300, Color::rgb255(250, 200, 40), &PageShopItems::textHoverboard, &PageShopItems::textHoverboardNote},
    {3, 1500, Color::rgb255(190, 90, 230), &PageShopItems::textChestBox, &PageShopItems::textChestBoxNote},
    {4, 2000, Color::rgb255(255, 110, 60), &PageShopItems::textHeadStart, &PageShopItems::textHeadStartNote},
    {5, 3000, Color::rgb255(80, 220, 160), &PageShopItems::textScoreBooster, &PageShopItems::textScoreBoosterNote},
};

// Has no price, unlike Article. The codes are counted apart from those of the consumables: 5
// belongs to textScoreBooster there and to textHoverboardU here.
struct Upgrade {
  int code;
  Color icon;
  TextRef PageShopItems::*name;
  TextRef PageShopItems::*note;
};

// The order here is the order of the rows on the page; the code, not the position, tells the
// components which upgrade a row stands for.
const Upgrade kUpgrades[] = {
    {0, Color::rgb255(255, 120, 50), &PageShopItems::textJetpack, &PageShopItems::textJetpackNote},
    {1, Color::rgb255(90, 200, 255), &PageShopItems::textSuperSneaker, &PageShopItems::textSuperSneakerNote},
    {2, Color::rgb255(230, 60, 70), &PageShopItems::textMagnet, &PageShopItems::textMagnetNote},
    {3, Color::rgb255(255, 220, 60), &PageShopItems::textMultiplier, &PageShopItems::textMultiplierNote},
    {4, Color::rgb255(160, 110, 255), &PageShopItems::textHoverbike, &PageShopItems::textHoverbikeNote},
    {5, Color::rgb255(250, 200, 40), &PageShopItems::textHoverboardU, &PageShopItems::textHoverboardUNote},
};

// Changes the default alignment of ScreenKit::Label from centred to left.
engine::Text* label(const char* name, Transform* parent, const Place& at, float size, Color c,
                    TextAnchor align = TextAnchor::MiddleLeft) {
  return ScreenKit::Label(name, parent, at, size, c, align);
}

// A price and a BUY caption on one button.
engine::Button* buyButton(Transform* row, PageShopItems& page, engine::Component& handler, engine::Text** price) {
  // The click goes to the handler's ButtonClick, so the buying component has to exist before its
  // button. That is why callers add the component first and set its textCost from the price
  // afterwards.
  engine::Button* buy =
      PageWidgets::Action("ButtonBuy", row, {{1, 0.5f}, {120, 58}, {-10, 0}}, look::kPlay, handler, "ButtonClick", 20);
  engine::Text* caption = ScreenKit::Caption(*buy);
  // The two panels together add ten captions, four for articles and six for upgrades, so the page
  // can reach all of them through one list.
  page.textBuy.push_back(caption);
  // The caption moves to the lower part of the button to leave the upper part to the coin and the
  // price.
  caption->gameObject().getComponent<engine::RectTransform>()->place({0.5f, 0}, {110, 26}, {0, 4});
  caption->maxSize = caption->fontSize = 18;
  GameObject* cost = ScreenKit::Box("Cost", &buy->transform(), {{0.5f, 1}, {110, 30}, {0, -2}});
  PageWidgets::Disc("Coin", &cost->transform(), {{0, 0.5f}, {18, 18}, {6, 0}}, look::kCoin);
  *price = label("TextCost", &cost->transform(), {{0, 0.5f}, {80, 28}, {28, 0}}, 22, look::kWhite);
  return buy;
}

// The height is the distance from one row to the next, of which 8 units stay empty. With 118, row
// 2 starts at -236 and is 110 high. The object is returned so that the caller can attach labels
// and components.
GameObject* row(const char* name, Transform* panel, int index, float height, Color icon) {
  auto* back = ScreenKit::Picture(name, panel, {{0.5f, 1}, {450, height - 8}, {0, -index * height}}, look::kRow);
  PageWidgets::Disc("Icon", &back->transform(), {{0, 0.5f}, {52, 52}, {10, 0}}, icon);
  return &back->gameObject();
}

void consumables(PageShopItems& page, Transform* panel, Transform* c) {
  page.textSingleUse =
      label("TextSingleUse", panel, {{0.5f, 1}, {440, 30}, {0, 0}}, 22, look::kSoft, TextAnchor::MiddleCenter);
  int i = 0;
  for (const Article& a : kConsumables) {
    GameObject* r = row("Article", panel, i++, 118, a.icon);
    // Makes room for the heading, 30 units plus 4 of space. The last row then runs from -34 - 3 *
    // 118 = -388 to -498, still within the panel's 520.
    r->transform().setLocalPosition(r->transform().localPosition() + glm::vec3(0, -34, 0));
    Transform* t = &r->transform();
    page.*a.name = label("TextName", t, {{0, 1}, {250, 30}, {72, -8}}, 24, look::kWhite);
    engine::Text* note = label("TextNote", t, {{0, 1}, {250, 46}, {72, -36}}, 16, look::kSoft, TextAnchor::UpperLeft);
    note->wrap = true;  // long notes shrink to fit above the total
    page.*a.note = note;
    engine::Text* total = label("TextTotal", t, {{0, 0}, {250, 24}, {72, 8}}, 18, look::kCoin);
    auto* line = r->addComponent<BuyItemController>();
    line->codeItem = a.code;
    line->textTotal = total;
    page.listSingleItems.push_back(r);
    auto* buy = r->addComponent<ButtonBuyItem>();
    buy->codeItem = a.code;
    buy->price = a.price;
    // The same label as the controller's textTotal, so both components refer to one text.
    buy->textNote = total;
    // Taken over now, so page.textCoin must be set before the rows are built.
    buy->textCoin = page.textCoin;
    engine::Text* price = nullptr;
    buyButton(t, page, *buy, &price);
    buy->textCost = price;
  }
  (void)c;
}

// Six rows at a distance of 88 end at 5 * 88 + 80 = 520, within the panel's 540 units.
void upgrades(PageShopItems& page, Transform* panel) {
  int i = 0;
  for (const Upgrade& u : kUpgrades) {
    GameObject* r = row("Upgrade", panel, i++, 88, u.icon);
    Transform* t = &r->transform();
    page.*u.name = label("TextName", t, {{0, 1}, {240, 28}, {72, -6}}, 22, look::kWhite);
    engine::Text* note = label("TextNote", t, {{0, 1}, {240, 22}, {72, -32}}, 14, look::kSoft);
    page.*u.note = note;
    // The level bar: ten steps of a green fill over a dark groove.
    GameObject* bar = ScreenKit::Box("Progress", t, {{0, 0}, {230, 16}, {72, 10}});
    ScreenKit::Picture("Groove", &bar->transform(), {{0.5f, 0.5f}, {230, 16}, {0, 0}}, look::kBarBack);
    // Two units smaller than the groove on each side, so the groove stays visible as a frame
    // around it.
    engine::Image* fill = ScreenKit::Picture("Fill", &bar->transform(), {{0.5f, 0.5f}, {226, 12}, {0, 0}}, look::kBar);
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    // Nine notches divide the 230 units into ten steps of 23; the third, for example, lies at 69.
    for (int s = 1; s < 10; ++s)
      ScreenKit::Picture("Notch", &bar->transform(), {{0, 0.5f}, {2, 16}, {s * 23.f, 0}}, look::kBarBack);
    // The message takes the same spot at the bottom of the row as the level bar, and
    // ButtonUpgradesItem is given both.
    engine::Text* message = label("TextMessage", t, {{0, 0}, {240, 22}, {72, 6}}, 18, look::kWhite);
    auto* controller = r->addComponent<UpgradesController>();
    controller->codeItem = u.code;
    controller->progressBox = fill;
    controller->textNote = message;
    auto* buy = r->addComponent<ButtonUpgradesItem>();
    buy->codeItem = u.code;
    buy->row = controller;
    // This is the whole bar with groove and notches, whereas the controller's field of the same
    // name holds just the fill image.
    buy->progressBox = bar;
    buy->textNote = message;
    buy->textCoin = page.textCoin;
    engine::Text* price = nullptr;
    buyButton(t, page, *buy, &price);
    // Set after buyButton, which creates the price label; the controller and the button share it.
    controller->textCost = price;
    buy->textCost = price;
  }
}

void tabs(PageShopItems& page, Transform* c) {
  // Starts in the lit colour because build() leaves PanelBuyItem as the open panel. The page
  // itself handles the clicks of both tabs.
  engine::Button* items = PageWidgets::Action("ButtonBuyItem", c, {{0, 1}, {220, 50}, {20, -132}}, look::kTabOn, page,
                                              "ButtonBuyItemClick", 24);
  page.textBuyItemA = ScreenKit::Caption(*items);
  engine::Button* ups = PageWidgets::Action("ButtonUpgrades", c, {{1, 1}, {220, 50}, {-20, -132}}, look::kSide, page,
                                            "ButtonUpgradesClick", 24);
  page.textUpgradeA = ScreenKit::Caption(*ups);
  // The open panel's tab is lit.
  PageWidgets::PairTabs(*items, *ups);
}

void build(PageShopItems& page, Transform* c) {
  PageWidgets::Backdrop(c, look::kBackground);
  engine::Text *keys = nullptr, *coins = nullptr;
  // Has to come before consumables() and upgrades(), which hand page.textCoin on to their buttons.
  PageWidgets::Totals(c, &keys, &coins);
  page.textKey = keys;
  page.textCoin = coins;
  page.textBestScore =
      label("TextBestScore", c, {{0.5f, 1}, {300, 26}, {0, -62}}, 20, look::kSoft, TextAnchor::MiddleCenter);
  page.textHighScore = PageWidgets::CountUp("TextHighScore", c, {{0.5f, 1}, {300, 44}, {0, -84}}, 36);
  tabs(page, c);

  GameObject* items = ScreenKit::Box("PanelBuyItem", c, {{0.5f, 1}, {460, 520}, {0, kRowTop}});
  consumables(page, &items->transform(), c);
  GameObject* ups = ScreenKit::Box("PanelUpgrades", c, {{0.5f, 1}, {460, 540}, {0, kRowTop}});
  upgrades(page, &ups->transform());
  page.panelBuyItem = items;
  page.panelUpgrades = ups;
  // Both panels hang from the same point below the tabs, so one of them must be hidden; the page
  // opens on the consumables.
  ups->setActive(false);

  const PageWidgets::WayOnCaptions way = PageWidgets::WayOn(c, page);
  page.textGoHome = way.home;
  page.textPlay = way.play;
  page.textRank = way.rank;
}
}  // namespace

void BuildShopPage(GameObject& container) {
  // Remembered so that a container handed over inactive is still inactive after the build.
  const bool wasActive = container.activeSelf();
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageShopItems>();
  build(*page, PageWidgets::Canvas(container, "CanvasShop"));
  // Runs once build() has filled the label fields and before the container can become active
  // again, so the page is not shown without its wording.
  page->ChangeAllLanguage();
  container.setActive(wasActive);
}
