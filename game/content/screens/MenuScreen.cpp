/*
 * Builds the menu and the run display out of ScreenKit widgets and connects them to the page.
 * Buttons call PageMainGame methods by name, and the texts that change are stored in the page's
 * fields or, for the run, in Modules, where other code can reach them. The small helpers each make
 * one kind of widget and hand back the part the builders still need. The run overlay also hides
 * the counters it replaces, and the last function makes a template for floating point texts.
 */
#include "game/content/screens/MenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bridge/ADEvent.h"
#include "game/content/screens/IconSprites.h"
#include "game/content/screens/PulseScale.h"
#include "game/content/screens/RiseAndFade.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using Place = ScreenKit::Place;
using Colors = ScreenKit::Colors;

namespace {
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kPill{0.06f, 0.09f, 0.24f, 0.72f};

// A dark rounded pill with an icon and a number; returns the number.
engine::Text* counterPill(const char* name, Transform* parent, const Place& at, Icon icon, GameObject** body) {
  // A corner radius of half the height makes the ends full half circles.
  RoundedPanel* pill = ScreenKit::Panel(name, parent, at, kPill, at.size.y / 2);
  // Both ends of the face get the same colour, so the pill is flat.
  pill->top = pill->bottom = kPill;
  pill->border = Color{1, 1, 1, 0.18f};
  pill->borderWidth = 2;
  pill->shadowSoftness = 6;
  pill->shadowOffset = {0, -3};
  Transform* p = &pill->transform();
  // The icon stands 6 units taller than the pill and so overhangs it. For a 150 by 46 pill it is
  // 52 wide, and the number starts at 60 with a width of 150 - 52 - 40 = 58.
  const float d = at.size.y + 6;
  ScreenKit::IconImage("Icon", p, {{0, 0.5f}, {d, d}, {4, 0}}, icon);
  engine::Text* count = ScreenKit::Title("Count", p, {{0, 0.5f}, {at.size.x - d - 40, at.size.y}, {d + 8, 0}},
                                         at.size.y * 0.62f, kWhite, TextAnchor::MiddleLeft);
  count->text = "0";
  // Callers that add nothing to the pill pass null, as the coin counter does.
  if (body) *body = &pill->gameObject();
  return count;
}

// A round "+" at the end of a counter pill that opens the free offer.
engine::Button* plusBadge(Transform* pill, float size) {
  engine::Button* b =
      ScreenKit::IconButton("ButtonFree", pill, {{1, 0.5f}, {size, size}, {-2, 0}}, Colors::Go(), Icon::Plus);
  // Half the size as radius turns the square face into a circle.
  if (auto* face = b->gameObject().getComponent<RoundedPanel>()) face->radius = size / 2;
  return b;
}

// A square icon button with its caption beneath, for the side columns.
engine::Text* sideButton(const char* name, Transform* parent, glm::vec2 anchor, glm::vec2 offset, Color base, Icon icon,
                         PageMainGame& page, const char* handler) {
  // The 104 high column holds the 72 high button at its top and the 28 high caption at its foot,
  // which leaves 4 between them.
  GameObject* column = ScreenKit::Box(name, parent, {anchor, {96, 104}, offset});
  engine::Button* b = ScreenKit::IconButton("Button", &column->transform(), {{0.5f, 1}, {72, 72}, {0, 0}}, base, icon);
  // The handler is passed as text, so the compiler doesn't notice if the page's method is renamed;
  // change both together.
  b->onClick.addMethod(&page, handler);
  engine::Text* caption = ScreenKit::Title("Caption", &column->transform(), {{0.5f, 0}, {96, 28}, {0, 0}}, 17, kWhite);
  // Lets a long translation shrink from size 17 down to 10 to stay within the 96 wide column.
  caption->bestFit = true;
  caption->minSize = 10;
  return caption;
}

// The store's extras on the home screen (privacy policy, more games, the
// service mail), each only where the store channel shows it.
void storeRow(Transform* menu) {
  // The row fills the menu, so its children's anchors count from the menu's own edges. Its ADEvent
  // component takes the clicks and gets the two buttons and the mail text.
  GameObject* row = ScreenKit::Full("StoreRow", menu);
  auto* store = row->addComponent<ADEvent>();
  Transform* r = &row->transform();
  engine::Button* policy =
      ScreenKit::IconButton("ButtonPrivacyPolicy", r, {{0, 1}, {56, 56}, {34, -442}}, Colors::Side(), Icon::Shield);
  policy->onClick.addMethod(store, "ButtonYsclClick");
  store->btnYscl = &policy->gameObject();
  engine::Button* more =
      ScreenKit::IconButton("ButtonMoreGames", r, {{1, 1}, {56, 56}, {-34, -442}}, Colors::Side(), Icon::Games);
  more->onClick.addMethod(store, "ButtonMoreClick");
  store->btnMore = &more->gameObject();
  engine::Text* mail = ScreenKit::Label("textMail", r, {{0.5f, 0}, {440, 22}, {0, 118}}, 15, kWhite);
  ScreenKit::Outline(*mail, 1.5f);
  store->textMail = mail;
}

engine::Text* bigButton(const char* name, Transform* parent, const Place& at, Color base, Icon icon, PageMainGame& page,
                        const char* handler) {
  // The caption starts empty and is returned, so that the caller can store it where the page will
  // fill it in.
  engine::Button* b = ScreenKit::KitButton(name, parent, at, base, "", 30, &icon);
  b->onClick.addMethod(&page, handler);
  return ScreenKit::Caption(*b);
}
}  // namespace

void BuildMenuOverlay(GameObject& menu, PageMainGame& page) {
  Transform* m = &menu.transform();
  // Under every other widget: a press anywhere else on the menu plays.
  engine::Image* area = ScreenKit::Picture("TapToPlayArea", m, {}, Color{0, 0, 0, 0});
  // Stretching over the whole menu makes the invisible picture catch presses anywhere that no
  // later widget covers.
  area->gameObject().getComponent<engine::RectTransform>()->stretch();
  auto* tap = area->gameObject().addComponent<engine::Button>();
  // Without this the invisible area could show a tint while pressed.
  tap->pressedColor = tap->normalColor;
  tap->onClick.addMethod(&page, "ClickPlayGame");

  GameObject* keys = nullptr;
  page.textTotalKeys = counterPill("PillKeys", m, {{0, 1}, {150, 46}, {14, -16}}, Icon::Key, &keys);
  // Both fields point at the same text, so a value written through either shows in this one pill.
  // The hoverboard pill below does the same.
  page.textKey = page.textTotalKeys;
  plusBadge(&keys->transform(), 40)->onClick.addMethod(&page, "ButtonKeyMenuClick");
  page.parentKey = ScreenKit::Box("parentKey", &keys->transform(), {{0.5f, 0}, {10, 10}, {0, -10}});
  GameObject* boards = nullptr;
  // 176 is the key pill's left edge at 14, its width of 150 and a gap of 12.
  page.textTotalSkis = counterPill("PillSkis", m, {{0, 1}, {150, 46}, {176, -16}}, Icon::Hoverboard, &boards);
  page.textSkis = page.textTotalSkis;
  plusBadge(&boards->transform(), 40)->onClick.addMethod(&page, "ButtonSkisMenuClick");
  page.parentSkis = ScreenKit::Box("parentSkis", &boards->transform(), {{0.5f, 0}, {10, 10}, {0, -10}});
  engine::Text* note =
      ScreenKit::Label("textNoteGetFree", m, {{0, 1}, {330, 24}, {16, -68}}, 16, kWhite, TextAnchor::MiddleLeft);
  ScreenKit::Outline(*note, 1.5f);
  page.textNoteGetFree = note;

  ScreenKit::IconButton("ButtonSetting", m, {{1, 1}, {58, 58}, {-14, -12}}, Colors::Side(), Icon::Settings)
      ->onClick.addMethod(&page, "ButtonSettingClick");

  engine::Text* title = ScreenKit::Title("GameTitle", m, {{0.5f, 1}, {420, 80}, {0, -104}}, 66, Colors::Gold());
  // Set once while building; unlike the button captions, the title isn't stored on the page.
  title->text = AllLanguages::gameName;

  page.textButMission =
      sideButton("Missions", m, {0, 1}, {14, -210}, Colors::Go(), Icon::Missions, page, "ButtonMissionsClick");
  page.textButChallenge =
      sideButton("Challenge", m, {0, 1}, {14, -326}, Colors::Video(), Icon::Challenge, page, "ButtonChallengeClick");
  page.textButTopRun = sideButton("TopRun", m, {1, 1}, {-14, -210}, Color::rgb255(150, 90, 230), Icon::Trophy, page,
                                  "ButtonRankingClick");
  engine::Text* online =
      sideButton("Online", m, {1, 1}, {-14, -326}, Colors::Side(), Icon::Online, page, "ButtonOnlineClick");
  page.textButOnline = online;

  engine::Text* tapText = ScreenKit::Title("textTapToPlay", m, {{0.5f, 0}, {440, 64}, {0, 150}}, 44, kWhite);
  tapText->gameObject().addComponent<PulseScale>();
  page.textTapToPlay = tapText;

  storeRow(m);

  page.textButHero =
      bigButton("ButtonHero", m, {{0, 0}, {206, 76}, {18, 36}}, Colors::Go(), Icon::Hero, page, "ButtonHeroClick");
  page.textButShop =
      bigButton("ButtonShop", m, {{1, 0}, {206, 76}, {-18, 36}}, Colors::Video(), Icon::Shop, page, "ButtonShopClick");
  // Must stay last: the button captions above were made without words, and the page can reach them
  // only once its fields are set.
  page.ChangeAllLanguage();
}

void BuildRunOverlay(GameObject& play, PageMainGame& page) {
  Transform* p = &play.transform();
  engine::Button* pause =
      ScreenKit::IconButton("ButtonPause", p, {{0, 1}, {60, 60}, {14, -14}}, Colors::Side(), Icon::Pause);
  pause->onClick.addMethod(&page, "ButtonPauseGameClick");
  page.buttonPause = pause;

  // Built directly, as counterPill would add an icon. It starts at 86, past the pause button's
  // left edge of 14, its width of 60 and a gap of 12.
  RoundedPanel* multiplier = ScreenKit::Panel("Multiplier", p, {{0, 1}, {84, 44}, {86, -22}}, kPill, 22);
  multiplier->top = multiplier->bottom = kPill;
  multiplier->borderWidth = 2;
  multiplier->border = Color{1, 1, 1, 0.18f};
  engine::Text* x = ScreenKit::Title("textXPointPlay", &multiplier->transform(), {{0.5f, 0.5f}, {76, 40}, {0, 0}}, 28,
                                     Colors::Gold());
  // The text held so far is hidden before the pointer moves on, since this is the last point here
  // that can still reach it. It may be null. The score and coin counters below follow the same
  // order.
  if (Modules::textXPointPlay) Modules::textXPointPlay->gameObject().setActive(false);
  Modules::textXPointPlay = x;

  engine::Text* score =
      ScreenKit::Title("textScorePlay", p, {{1, 1}, {280, 52}, {-16, -12}}, 46, kWhite, TextAnchor::MiddleRight);
  score->text = "0";
  if (Modules::textScorePlay) Modules::textScorePlay->gameObject().setActive(false);
  Modules::textScorePlay = score;

  engine::Text* coins = counterPill("Coins", p, {{1, 1}, {170, 42}, {-16, -70}}, Icon::Coin, nullptr);
  if (Modules::textCoinPlay) Modules::textCoinPlay->gameObject().setActive(false);
  // The plain coin picture beside the plain counter goes with it.
  if (engine::Transform* plainCoin = p->find("iconCoinPlay")) plainCoin->gameObject().setActive(false);
  Modules::textCoinPlay = coins;
  // The high score text isn't replaced: the existing one stays in use and only gains an outline.
  if (Modules::textHighScore) ScreenKit::Outline(*Modules::textHighScore, 2);
}

GameObject* BuildAddPointTemplate() {
  // The template is made from code, so it needs its own layer and RectTransform before the text is
  // placed inside it. No words are set on the text here.
  GameObject* t = GameObject::createTemplate("panelEffectAddPoint");
  t->setLayer(engine::Layers::UI);
  t->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {160, 44});
  engine::Text* text =
      ScreenKit::Title("TextXPoint", &t->transform(), {{0.5f, 0.5f}, {160, 44}, {0, 0}}, 32, Colors::Gold());
  // Keeps the size fixed at 32, whatever the length of the number.
  text->bestFit = false;
  // Sits on the root, not on the text, so that it acts on the whole object.
  t->addComponent<RiseAndFade>();
  return t;
}
