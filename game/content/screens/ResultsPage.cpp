#include "game/content/screens/ResultsPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/KeyboardFocus.h"
#include "game/content/screens/PageWidgets.h"
#include "game/content/screens/RankingRowsView.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/effects/TextLoading.h"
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
const Color kTab = Color::rgb255(255, 150, 40);
const Color kList = Color::rgb255(34, 50, 96);
const Color kSignIn = Color::rgb255(59, 89, 152);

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

// The score lists' area: three tabs and, until the score service fills the
// lists, the loading dots of each and the sign-in note.
void scoreLists(PageAchievement& page, engine::Transform* c) {
  auto* area = ScreenKit::Picture("ScoreLists", c, {{0.5f, 1}, {450, 190}, {0, -372}}, kList);
  engine::Transform* a = &area->transform();
  struct Tab {
    const char* name;
    const char* method;
    TextRef PageAchievement::*caption;
    const char* panel;
    ObjectRef PageAchievement::*loading;
    TextRef PageAchievement::*loadingText;
    RankingRowsView::List list;
  } tabs[] = {{"ButtonTopCountry", "ButtonTopCountryClick", &PageAchievement::textTopCountryA, "ListCountry",
               &PageAchievement::panelLoadingB, &PageAchievement::textLoadingA, RankingRowsView::List::Country},
              {"ButtonTopWorld", "ButtonTopWorldClick", &PageAchievement::textTopWorldA, "ListWorld",
               &PageAchievement::panelLoadingC, &PageAchievement::textLoadingB, RankingRowsView::List::World},
              {"ButtonTopMultiplayer", "ButtonTopMultiplayerClick", &PageAchievement::textTopMultiplayerA,
               "ListMultiplayer", &PageAchievement::panelLoadingD, &PageAchievement::textLoadingC,
               RankingRowsView::List::World}};
  std::vector<PageWidgets::Tab> group;
  for (int i = 0; i < 3; ++i) {
    engine::Button* tab = ScreenKit::Button(tabs[i].name, a, {{0, 1}, {142, 38}, {8 + 148.f * i, -6}}, i ? kSide : kTab, "", 18);
    tab->onClick.addMethod(&page, tabs[i].method);
    page.*tabs[i].caption = ScreenKit::Caption(*tab);
    // Each tab's panel: the loading line until the score service answers,
    // then the rows.
    GameObject* panel = ScreenKit::Box(tabs[i].panel, a, {{0.5f, 1}, {430, 98}, {0, -48}});
    GameObject* loading = ScreenKit::Box("PanelLoading", &panel->transform(), {{0.5f, 1}, {430, 34}, {0, 0}});
    engine::Text* text =
        ScreenKit::Label("TextLoading", &loading->transform(), {{0.5f, 0.5f}, {430, 34}, {0, 0}}, 22, kSoft);
    loading->addComponent<TextLoading>()->textLoading = text;
    page.*tabs[i].loadingText = text;
    page.*tabs[i].loading = loading;
    GameObject* rows = ScreenKit::Box("Rows", &panel->transform(), {{0.5f, 1}, {430, 98}, {0, 0}});
    auto* view = rows->addComponent<RankingRowsView>();
    view->list = tabs[i].list;
    view->loading = loading;
    panel->setActive(i == 0);
    group.push_back({tab, panel});
  }
  PageWidgets::TabGroup(group);
  // Not signed in: who the player is in the lists, and the way to sign in.
  GameObject* login = ScreenKit::Box("PanelFBLogin", a, {{0.5f, 0}, {430, 44}, {0, 2}});
  page.textNoName = ScreenKit::Label("TextNoName", &login->transform(), {{0, 0}, {190, 40}, {6, 2}}, 20, kWhite,
                                     TextAnchor::MiddleLeft);
  engine::Button* signIn = ScreenKit::Button("ButtonLoginFB", &login->transform(), {{1, 0}, {230, 40}, {-4, 2}},
                                             kSignIn, "", 18);
  signIn->onClick.addMethod(&page, "ButtonTopFacebookClick");
  page.textLoginFB = ScreenKit::Caption(*signIn);
  page.panelFBLogin = login;
}

ResultsPageRefs buildWidgets(PageAchievement& page, engine::Transform* c) {
  ScreenKit::Picture("Background", c, {}, kBackground)->gameObject().getComponent<engine::RectTransform>()->stretch();

  page.textKey = counter("TotalKeys", c, {{0, 1}, {170, 44}, {20, -20}}, kKey, 30);
  page.textCoin = counter("TotalCoins", c, {{1, 1}, {190, 44}, {-20, -20}}, kCoin, 30);

  page.textScore = ScreenKit::Label("TextScore", c, {{0.5f, 1}, {400, 34}, {0, -66}}, 28, kSoft);
  page.textHighScore = countUp("TextHighScore", c, {{0.5f, 1}, {440, 80}, {0, -98}}, 64);

  GameObject* coins = ScreenKit::Box("RunCoins", c, {{0.5f, 1}, {260, 50}, {0, -180}});
  disc("Icon", &coins->transform(), {{0, 0.5f}, {36, 36}, {0, 0}}, kCoin);
  page.textHighCoin = countUp("TextHighCoin", &coins->transform(), {{0, 0.5f}, {200, 50}, {52, 0}}, 40);
  page.textHighCoin->alignment = TextAnchor::MiddleLeft;

  page.textBestScore = ScreenKit::Label("TextBestScore", c, {{0.5f, 1}, {400, 26}, {0, -236}}, 22, kSoft);
  page.fbScore = ScreenKit::Label("FbScore", c, {{0.5f, 1}, {400, 40}, {0, -262}}, 34, kWhite);

  engine::Button* twice = ScreenKit::Button("DoubleCoin", c, {{0.5f, 1}, {300, 56}, {0, -310}}, page.colorBlinkCoinA, "", 26);
  twice->onClick.addMethod(&page, "DoubleCoins");
  page.doubleCoin = twice;
  page.textDoubleCoin = ScreenKit::Caption(*twice);
  page.textDoubleCoin->color = page.colorBlinkTextA;

  scoreLists(page, c);
  engine::Text* note = ScreenKit::Label("TextNoteBonus", c, {{0.5f, 0}, {440, 24}, {0, 214}}, 18, kCoin);
  page.textNoteBonus = note;

  engine::Button* play = ScreenKit::Button("ButtonPlay", c, {{0.5f, 0}, {280, 80}, {0, 128}}, kPlay, "", 44);
  play->onClick.addMethod(&page, "ButtonPlayClick");
  page.textPlay = ScreenKit::Caption(*play);
  engine::Button* home = ScreenKit::Button("ButtonGoHome", c, {{0, 0}, {190, 64}, {24, 40}}, kSide, "", 28);
  home->onClick.addMethod(&page, "ButtonGoHomeClick");
  page.textGoHome = ScreenKit::Caption(*home);
  engine::Button* shop = ScreenKit::Button("ButtonShop", c, {{1, 0}, {190, 64}, {-24, 40}}, kSide, "", 28);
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
