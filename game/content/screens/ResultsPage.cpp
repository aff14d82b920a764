/*
 * Assembles the results page from code and hands its widgets to a PageAchievement controller.
 * BuildResultsPage hides the container, puts the controller on its camera, makes the canvas and
 * calls buildWidgets, whose helpers create the score card, the double-coin button and the tabbed
 * lists. They write texts, buttons and loading objects straight into the controller's fields and
 * bind clicks to its methods by name. Button captions are created empty, and ChangeAllLanguage
 * runs once those fields are set. Only the play and shop buttons go back to the caller.
 */
#include "game/content/screens/ResultsPage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/PageWidgets.h"
#include "game/content/screens/RankingRowsView.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/effects/TextLoading.h"
#include "game/progression/PageAchievement.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using Place = ScreenKit::Place;
using Colors = ScreenKit::Colors;

namespace {
const Color kBackground = Color::rgb255(24, 36, 72);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kSoft = Color::rgb255(180, 196, 230);
const Color kTabOn = PageLook::kTabOn;  // as PageWidgets::TabGroup lights them
const Color kTabOff = PageLook::kSide;
const Color kList = Color::rgb255(30, 46, 96);
const Color kSignIn = Color::rgb255(59, 89, 152);

constexpr int kSortOrder = 10;  // over the main screen's canvas

// A count-up number in the display face; its pulse changes the size, so it is not fitted.
engine::Text* countUp(const char* name, Transform* parent, const Place& at, float fontSize, Color color) {
  engine::Text* text = PageWidgets::CountUp(name, parent, at, fontSize);
  text->display = true;
  text->color = color;
  // Thickness follows the size: 62 gives 3.875 and 38 gives 2.375. The floor of 2 that Title
  // applies is not used here.
  ScreenKit::Outline(*text, fontSize / 16);
  return text;
}

// The run's score, its coins and the best score, on one card under a ribbon.
void scoreCard(PageAchievement& page, Transform* c) {
  RoundedPanel* card = ScreenKit::Panel("ScoreCard", c, {{0.5f, 1}, {420, 222}, {0, -90}}, Colors::Panel(), 26);
  Transform* k = &card->transform();
  // The positive offset lifts the ribbon over the card's top edge; the other pieces hang down from
  // that edge with negative offsets.
  RoundedPanel* ribbon = ScreenKit::Panel("Ribbon", k, {{0.5f, 1}, {300, 50}, {0, 24}}, Colors::Gold(), 18);
  ribbon->gloss = 0.25f;
  page.textScore = ScreenKit::Title("TextScore", &ribbon->transform(), {{0.5f, 0.5f}, {272, 42}, {0, 2}}, 28, kWhite);

  page.textHighScore = countUp("TextHighScore", k, {{0.5f, 1}, {400, 72}, {0, -28}}, 62, kWhite);

  GameObject* coins = ScreenKit::Box("RunCoins", k, {{0.5f, 1}, {240, 44}, {0, -98}});
  ScreenKit::IconImage("Icon", &coins->transform(), {{0, 0.5f}, {42, 42}, {0, 0}}, Icon::Coin);
  // The number starts at x = 52, ten past the 42-wide icon, and is left-aligned so that extra
  // digits grow away from the coin.
  page.textHighCoin = countUp("TextHighCoin", &coins->transform(), {{0, 0.5f}, {190, 46}, {52, 0}}, 38, Colors::Gold());
  page.textHighCoin->alignment = TextAnchor::MiddleLeft;

  ScreenKit::Picture("Rule", k, {{0.5f, 1}, {340, 2}, {0, -148}}, Color{1, 1, 1, 0.18f});
  page.textBestScore = ScreenKit::Label("TextBestScore", k, {{0.5f, 1}, {360, 24}, {0, -154}}, 20, kSoft);
  ScreenKit::Outline(*page.textBestScore, 1.5f);
  page.fbScore = ScreenKit::Title("FbScore", k, {{0.5f, 1}, {360, 38}, {0, -178}}, 30, kWhite);
}

// The score lists' area: three tabs, each with its panel: the loading line
// until the score service answers, then the rows; and the sign-in note.
void scoreLists(PageAchievement& page, Transform* c) {
  RoundedPanel* area = ScreenKit::Panel("ScoreLists", c, {{0.5f, 1}, {450, 190}, {0, -384}}, kList, 20);
  Transform* a = &area->transform();
  // One row per tab, with pointers to members so that a single loop can fill differently named
  // controller fields. The letters do not line up: panelLoadingB pairs with textLoadingA, C with B
  // and D with C, so keep the pairs when editing a row.
  struct Tab {
    const char* name;
    const char* method;
    TextRef PageAchievement::*caption;
    const char* panel;
    ObjectRef PageAchievement::*loading;
    TextRef PageAchievement::*loadingText;
    // RankingRowsView offers only Country and World, and the third row picks World, so that tab
    // reads the same list as the second.
    RankingRowsView::List list;
  } tabs[] = {
      {"ButtonTopCountry", "ButtonTopCountryClick", &PageAchievement::textTopCountryA, "ListCountry",
       &PageAchievement::panelLoadingB, &PageAchievement::textLoadingA, RankingRowsView::List::Country},
      {"ButtonTopWorld", "ButtonTopWorldClick", &PageAchievement::textTopWorldA, "ListWorld",
       &PageAchievement::panelLoadingC, &PageAchievement::textLoadingB, RankingRowsView::List::World},
      {"ButtonTopMultiplayer", "ButtonTopMultiplayerClick", &PageAchievement::textTopMultiplayerA, "ListMultiplayer",
       &PageAchievement::panelLoadingD, &PageAchievement::textLoadingC, RankingRowsView::List::World}};
  std::vector<PageWidgets::Tab> group;
  for (int i = 0; i < 3; ++i) {
    // A step of 146 is the 138 width plus a gap of 8, which puts the tabs at 9, 155 and 301. The
    // first one starts lit because its panel is the one left active below.
    engine::Button* tab =
        ScreenKit::KitButton(tabs[i].name, a, {{0, 1}, {138, 36}, {9 + 146.f * i, -8}}, i ? kTabOff : kTabOn, "", 17);
    tab->onClick.addMethod(&page, tabs[i].method);
    page.*tabs[i].caption = ScreenKit::Caption(*tab);
    GameObject* panel = ScreenKit::Box(tabs[i].panel, a, {{0.5f, 1}, {430, 98}, {0, -48}});
    // The loading line and the rows share the top of the panel, so they must not show together;
    // the view is given the loading object for that purpose.
    GameObject* loading = ScreenKit::Box("PanelLoading", &panel->transform(), {{0.5f, 1}, {430, 34}, {0, 0}});
    engine::Text* text =
        ScreenKit::Label("TextLoading", &loading->transform(), {{0.5f, 0.5f}, {430, 34}, {0, 0}}, 22, kSoft);
    loading->addComponent<TextLoading>()->textLoading = text;
    page.*tabs[i].loadingText = text;
    page.*tabs[i].loading = loading;
    GameObject* rows = ScreenKit::Box("Rows", &panel->transform(), {{0.5f, 1}, {430, 98}, {0, 0}});
    // maxRows and rowHeight stay at their defaults: 4 rows of 24 need 96 of the box's 98 units, so
    // raising either means a taller panel.
    auto* view = rows->addComponent<RankingRowsView>();
    view->list = tabs[i].list;
    view->loading = loading;
    panel->setActive(i == 0);
    group.push_back({tab, panel});
  }
  PageWidgets::TabGroup(group);
  // Not signed in: who the player is in the lists, and the way to sign in.
  GameObject* login = ScreenKit::Box("PanelFBLogin", a, {{0.5f, 0}, {430, 44}, {0, 4}});
  page.textNoName = ScreenKit::Label("TextNoName", &login->transform(), {{0, 0.5f}, {180, 40}, {8, 0}}, 20, kWhite,
                                     TextAnchor::MiddleLeft);
  ScreenKit::Outline(*page.textNoName, 1.5f);
  engine::Button* signIn =
      ScreenKit::KitButton("ButtonLoginFB", &login->transform(), {{1, 0.5f}, {236, 40}, {-4, 0}}, kSignIn, "", 17);
  signIn->onClick.addMethod(&page, "ButtonTopFacebookClick");
  page.textLoginFB = ScreenKit::Caption(*signIn);
  page.panelFBLogin = login;
}

// The double-coin offer blinks between two shades of its face.
engine::Button* doubleCoinButton(PageAchievement& page, Transform* c) {
  // KitButton takes the icon by pointer, with null for none, and reads it only during the call, so
  // a local variable is enough.
  Icon video = Icon::Play;
  engine::Button* twice =
      ScreenKit::KitButton("DoubleCoin", c, {{0.5f, 1}, {330, 54}, {0, -322}}, Colors::Video(), "", 24, &video);
  twice->onClick.addMethod(&page, "DoubleCoins");
  // RoundedPanel multiplies its own colours by its tint. Used that way, white leaves the orange
  // face as painted, while the second shade cuts red to 0.62 and blue to 0.5.
  page.colorBlinkCoinA = Color{1, 1, 1, 1};
  page.colorBlinkCoinB = Color{0.62f, 1, 0.5f, 1};
  page.colorBlinkTextA = kWhite;
  page.colorBlinkTextB = Color::rgb255(255, 250, 200);
  page.doubleCoin = twice;
  page.textDoubleCoin = ScreenKit::Caption(*twice);
  return twice;
}

ResultsPageRefs buildWidgets(PageAchievement& page, Transform* c) {
  PageWidgets::Backdrop(c, kBackground);
  page.textKey = ScreenKit::CounterPill("TotalKeys", c, {{0, 1}, {150, 46}, {16, -16}}, Icon::Key);
  page.textCoin = ScreenKit::CounterPill("TotalCoins", c, {{1, 1}, {196, 46}, {-16, -16}}, Icon::Coin);

  scoreCard(page, c);
  engine::Button* twice = doubleCoinButton(page, c);
  scoreLists(page, c);
  page.textNoteBonus = ScreenKit::Title("TextNoteBonus", c, {{0.5f, 0}, {440, 24}, {0, 198}}, 18, Colors::Gold());

  Icon playIcon = Icon::Play, homeIcon = Icon::Home, shopIcon = Icon::Shop;
  engine::Button* play =
      ScreenKit::KitButton("ButtonPlay", c, {{0.5f, 0}, {300, 74}, {0, 118}}, Colors::Go(), "", 42, &playIcon);
  play->onClick.addMethod(&page, "ButtonPlayClick");
  page.textPlay = ScreenKit::Caption(*play);
  engine::Button* home =
      ScreenKit::KitButton("ButtonGoHome", c, {{0, 0}, {200, 62}, {20, 34}}, Colors::Side(), "", 26, &homeIcon);
  home->onClick.addMethod(&page, "ButtonGoHomeClick");
  page.textGoHome = ScreenKit::Caption(*home);
  engine::Button* shop =
      ScreenKit::KitButton("ButtonShop", c, {{1, 0}, {200, 62}, {-20, 34}}, Colors::Video(), "", 26, &shopIcon);
  shop->onClick.addMethod(&page, "ButtonShopClick");
  page.textShop = ScreenKit::Caption(*shop);
  // The keyboard walks play, home, the shop and the double coins.
  KeyboardFocus::On(c->gameObject(), {play, home, shop, twice});
  return {play, shop};
}
}  // namespace

ResultsPageRefs BuildResultsPage(GameObject& container) {
  // The earlier active state is put back at the end, so a page built while its container is hidden
  // stays hidden.
  const bool wasActive = container.activeSelf();
  // Hidden during the build so that the controller does not begin running while its widget fields
  // are still unset.
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageAchievement>();
  Transform* canvas = PageWidgets::Canvas(container, "CanvasAchievement", kSortOrder);
  const ResultsPageRefs refs = buildWidgets(*page, canvas);
  // Needs the text fields assigned by buildWidgets, so it cannot move above that call.
  page->ChangeAllLanguage();
  container.setActive(wasActive);
  return refs;
}
