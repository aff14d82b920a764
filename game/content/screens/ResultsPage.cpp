#include "game/content/screens/ResultsPage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/PageWidgets.h"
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
const Color kTabOn = Colors::Video();
const Color kTabOff = Colors::Side();
const Color kList = Color::rgb255(30, 46, 96);
const Color kSignIn = Color::rgb255(59, 89, 152);

constexpr int kSortOrder = 10;  // over the main screen's canvas

// A count-up number in the display face; its pulse changes the size, so it is not fitted.
engine::Text* countUp(const char* name, Transform* parent, const Place& at, float fontSize, Color color) {
  engine::Text* text = PageWidgets::CountUp(name, parent, at, fontSize);
  text->display = true;
  text->color = color;
  ScreenKit::Outline(*text, fontSize / 16);
  return text;
}

// The run's score, its coins and the best score, on one card under a ribbon.
void scoreCard(PageAchievement& page, Transform* c) {
  RoundedPanel* card = ScreenKit::Panel("ScoreCard", c, {{0.5f, 1}, {420, 236}, {0, -96}}, Colors::Panel(), 26);
  Transform* k = &card->transform();
  RoundedPanel* ribbon = ScreenKit::Panel("Ribbon", k, {{0.5f, 1}, {300, 50}, {0, 24}}, Colors::Gold(), 18);
  ribbon->gloss = 0.25f;
  page.textScore = ScreenKit::Title("TextScore", &ribbon->transform(), {{0.5f, 0.5f}, {272, 42}, {0, 2}}, 28, kWhite);

  page.textHighScore = countUp("TextHighScore", k, {{0.5f, 1}, {400, 76}, {0, -30}}, 64, kWhite);

  GameObject* coins = ScreenKit::Box("RunCoins", k, {{0.5f, 1}, {240, 46}, {0, -104}});
  ScreenKit::IconImage("Icon", &coins->transform(), {{0, 0.5f}, {42, 42}, {0, 0}}, Icon::Coin);
  page.textHighCoin = countUp("TextHighCoin", &coins->transform(), {{0, 0.5f}, {190, 46}, {52, 0}}, 38, Colors::Gold());
  page.textHighCoin->alignment = TextAnchor::MiddleLeft;

  ScreenKit::Picture("Rule", k, {{0.5f, 1}, {340, 2}, {0, -160}}, Color{1, 1, 1, 0.18f});
  page.textBestScore = ScreenKit::Label("TextBestScore", k, {{0.5f, 1}, {360, 24}, {0, -168}}, 20, kSoft);
  ScreenKit::Outline(*page.textBestScore, 1.5f);
  page.fbScore = ScreenKit::Title("FbScore", k, {{0.5f, 1}, {360, 40}, {0, -192}}, 32, kWhite);
}

// The pressed tab is lit, the others dim.
void lightTabs(const std::array<engine::Button*, 3>& tabs) {
  std::array<RoundedPanel*, 3> faces{};
  for (int i = 0; i < 3; ++i) faces[i] = tabs[i]->gameObject().getComponent<RoundedPanel>();
  for (int i = 0; i < 3; ++i) {
    tabs[i]->onClick.addListener([faces, i] {
      for (int j = 0; j < 3; ++j) faces[j]->Paint(i == j ? kTabOn : kTabOff);
    });
  }
}

// The score lists' area: three tabs and, until the score service fills the
// lists, the loading dots of each and the sign-in note.
void scoreLists(PageAchievement& page, Transform* c) {
  RoundedPanel* area = ScreenKit::Panel("ScoreLists", c, {{0.5f, 1}, {450, 156}, {0, -400}}, kList, 20);
  Transform* a = &area->transform();
  struct Tab {
    const char* name;
    const char* method;
    TextRef PageAchievement::*caption;
  } tabs[] = {{"ButtonTopCountry", "ButtonTopCountryClick", &PageAchievement::textTopCountryA},
              {"ButtonTopWorld", "ButtonTopWorldClick", &PageAchievement::textTopWorldA},
              {"ButtonTopMultiplayer", "ButtonTopMultiplayerClick", &PageAchievement::textTopMultiplayerA}};
  std::array<engine::Button*, 3> buttons{};
  for (int i = 0; i < 3; ++i) {
    buttons[i] = ScreenKit::KitButton(tabs[i].name, a, {{0, 1}, {138, 40}, {9 + 146.f * i, -9}}, i ? kTabOff : kTabOn, "", 17);
    buttons[i]->onClick.addMethod(&page, tabs[i].method);
    page.*tabs[i].caption = ScreenKit::Caption(*buttons[i]);
  }
  lightTabs(buttons);
  // The loading lines, one per list, in the space the rows will take.
  struct Loading {
    const char* name;
    ObjectRef PageAchievement::*panel;
    TextRef PageAchievement::*text;
  } lines[] = {{"PanelLoadingCountry", &PageAchievement::panelLoadingB, &PageAchievement::textLoadingA},
               {"PanelLoadingWorld", &PageAchievement::panelLoadingC, &PageAchievement::textLoadingB},
               {"PanelLoadingMultiplayer", &PageAchievement::panelLoadingD, &PageAchievement::textLoadingC}};
  for (int i = 0; i < 3; ++i) {
    GameObject* panel = ScreenKit::Box(lines[i].name, a, {{0.5f, 1}, {430, 34}, {0, -56}});
    engine::Text* text = ScreenKit::Label("TextLoading", &panel->transform(), {{0.5f, 0.5f}, {430, 34}, {0, 0}}, 22, kSoft);
    panel->addComponent<TextLoading>()->textLoading = text;
    page.*lines[i].text = text;
    page.*lines[i].panel = panel;
    panel->setActive(i == 0);
  }
  // Not signed in: who the player is in the lists, and the way to sign in.
  GameObject* login = ScreenKit::Box("PanelFBLogin", a, {{0.5f, 0}, {430, 60}, {0, 6}});
  page.textNoName = ScreenKit::Label("TextNoName", &login->transform(), {{0, 0.5f}, {180, 44}, {8, 0}}, 20, kWhite,
                                     TextAnchor::MiddleLeft);
  ScreenKit::Outline(*page.textNoName, 1.5f);
  engine::Button* signIn =
      ScreenKit::KitButton("ButtonLoginFB", &login->transform(), {{1, 0.5f}, {236, 48}, {-4, 0}}, kSignIn, "", 18);
  signIn->onClick.addMethod(&page, "ButtonTopFacebookClick");
  page.textLoginFB = ScreenKit::Caption(*signIn);
  page.panelFBLogin = login;
}

// The double-coin offer blinks between two shades of its face.
engine::Button* doubleCoinButton(PageAchievement& page, Transform* c) {
  Icon video = Icon::Play;
  engine::Button* twice =
      ScreenKit::KitButton("DoubleCoin", c, {{0.5f, 1}, {330, 58}, {0, -340}}, Colors::Video(), "", 24, &video);
  twice->onClick.addMethod(&page, "DoubleCoins");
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
  page.textNoteBonus = ScreenKit::Title("TextNoteBonus", c, {{0.5f, 0}, {440, 26}, {0, 218}}, 19, Colors::Gold());

  Icon playIcon = Icon::Play, homeIcon = Icon::Home, shopIcon = Icon::Shop;
  engine::Button* play = ScreenKit::KitButton("ButtonPlay", c, {{0.5f, 0}, {300, 80}, {0, 124}}, Colors::Go(), "", 42, &playIcon);
  play->onClick.addMethod(&page, "ButtonPlayClick");
  page.textPlay = ScreenKit::Caption(*play);
  engine::Button* home = ScreenKit::KitButton("ButtonGoHome", c, {{0, 0}, {200, 64}, {20, 36}}, Colors::Side(), "", 26, &homeIcon);
  home->onClick.addMethod(&page, "ButtonGoHomeClick");
  page.textGoHome = ScreenKit::Caption(*home);
  engine::Button* shop = ScreenKit::KitButton("ButtonShop", c, {{1, 0}, {200, 64}, {-20, 36}}, Colors::Video(), "", 26, &shopIcon);
  shop->onClick.addMethod(&page, "ButtonShopClick");
  page.textShop = ScreenKit::Caption(*shop);
  // The keyboard walks play, home, the shop and the double coins.
  KeyboardFocus::On(c->gameObject(), {play, home, shop, twice});
  return {play, shop};
}
}  // namespace

ResultsPageRefs BuildResultsPage(GameObject& container) {
  const bool wasActive = container.activeSelf();
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageAchievement>();
  Transform* canvas = PageWidgets::Canvas(container, "CanvasAchievement", kSortOrder);
  const ResultsPageRefs refs = buildWidgets(*page, canvas);
  page->ChangeAllLanguage();
  container.setActive(wasActive);
  return refs;
}
