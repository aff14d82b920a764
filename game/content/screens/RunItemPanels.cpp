/*
 * Prepares the display of run items in two steps that meet in Modules. BuildRunItemPanels stores
 * two containers, two panel templates and the icon list there. CreateButtonItemBuys then reads the
 * button container and the stock counts from the same place, adds the buttons and lets
 * ButtonItemBuy settle them. While the button container is null, the second step does nothing.
 */
#include "game/content/screens/RunItemPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/ItemIcons.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/flow/ButtonItemBuy.h"
#include "game/hero/PanelShowUseItem.h"
#include "game/state/Modules.h"

using engine::Color;
using engine::GameObject;

namespace {
// The panels are laid out on a 1080-wide grid (columns at x = -490 and 250,
// rows 60 apart); the container scales that grid to the 480-wide display.
constexpr float kGridScale = 480.f / 1080.f;
constexpr float kPanelW = 240, kPanelH = 56;

const Color kPanelBack = Color::rgb255(16, 20, 40, 190);
const Color kBarBack = Color::rgb255(255, 255, 255, 50);
const Color kBar = Color::rgb255(120, 240, 120);
const Color kIconDisc = Color::rgb255(255, 255, 255, 235);
const Color kButtonBack = Color::rgb255(16, 20, 40, 200);
const Color kStockDisc = Color::rgb255(230, 50, 60);
const Color kLock = Color::rgb255(20, 20, 30, 170);

// The size is zero, so children are laid out from a single point at the anchor.
GameObject* bottomAnchored(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 offset) {
  GameObject* o = ScreenKit::Box(name, parent, {anchor, {0, 0}, offset});
  return o;
}

// Pivot bottom-left, placed by its anchored position in the container.
GameObject* panelTemplate(const char* name) {
  GameObject* panel = GameObject::createTemplate(name);
  panel->setLayer(engine::Layers::UI);
  auto* rect = panel->addComponent<engine::RectTransform>();
  // The pivot is set after place, so the bottom-left corner holds whatever place chose for it.
  rect->place({0.5f, 0}, {kPanelW, kPanelH});
  rect->pivot = {0, 0};
  panel->addComponent<engine::Image>()->color = kPanelBack;
  engine::Transform* p = &panel->transform();
  engine::Image* disc = ScreenKit::Picture("IconBack", p, {{0, 0.5f}, {52, 52}, {2, 0}}, kIconDisc);
  disc->sprite = *ScreenSprites::Disc();
  ScreenKit::Picture("Icon", p, {{0, 0.5f}, {44, 44}, {6, 0}}, Color::rgb255(255, 255, 255));
  ScreenKit::Picture("RunTimeBack", p, {{0, 0.5f}, {168, 22}, {62, 0}}, kBarBack);
  // Lies exactly over RunTimeBack and fills from the left, so a falling fill amount uncovers the
  // pale track from the right.
  engine::Image* bar = ScreenKit::Picture("RunTime", p, {{0, 0.5f}, {168, 22}, {62, 0}}, kBar);
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillOrigin = engine::FillOrigin::Left;
  ScreenKit::Label("Number", p, {{1, 0.5f}, {40, 40}, {-4, 16}}, 26, Color::rgb255(255, 230, 90));
  // Shown over the bottom of the track: swipes begun there still reach the game.
  for (engine::Graphic* g : panel->getComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  return panel;
}

GameObject* buttonItemBuy(const char* codeItem, ItemIcons::Kind icon, int stock) {
  engine::Transform* contain = &Modules::containButtonBuy->transform();
  // The face is created inside the container first, so childCount below already includes it: the
  // first button in an empty container starts one kRowHeight up, the second two.
  engine::Image* face = ScreenKit::Picture(codeItem, contain, {{0, 0}, {110, 110}, {0, 0}}, kButtonBack);
  GameObject* button = &face->gameObject();
  auto* rect = button->getComponent<engine::RectTransform>();
  rect->pivot = {0, 0};
  // Appears above the stack and falls onto it.
  rect->setAnchoredPosition({0, ButtonItemBuy::kRowHeight * static_cast<float>(contain->childCount())});
  face->sprite = *ScreenSprites::Disc();
  engine::Transform* p = &button->transform();
  ScreenKit::Picture("Icon", p, {{0.5f, 0.5f}, {86, 86}, {0, 0}}, Color::rgb255(255, 255, 255))->sprite =
      *ItemIcons::Icon(icon);
  engine::Image* disc = ScreenKit::Picture("NumberBack", p, {{1, 1}, {44, 44}, {-8, -8}}, kStockDisc);
  disc->sprite = *ScreenSprites::Disc();
  ScreenKit::Label("Number", p, {{1, 1}, {40, 40}, {-8, -8}}, 26, Color::rgb255(255, 255, 255))->text =
      std::to_string(stock);
  // The lock over the head start while it may not be used (tunnels, the start of a run).
  engine::Image* lock = ScreenKit::Picture("IconLock", p, {{0.5f, 0.5f}, {110, 110}, {0, 0}}, kLock);
  lock->sprite = *ScreenSprites::Disc();
  engine::Image* shackle = ScreenKit::Picture("Shackle", &lock->transform(), {{0.5f, 0.5f}, {40, 40}, {0, 14}},
                                              Color::rgb255(230, 230, 240));
  shackle->sprite = *ScreenSprites::Ring();
  ScreenKit::Picture("Body", &lock->transform(), {{0.5f, 0.5f}, {48, 36}, {0, -10}}, Color::rgb255(230, 230, 240));
  // Comparing with a std::string matches the characters; two const char pointers would compare
  // addresses.
  const bool locked = codeItem == std::string("headStart") && !Modules::allowUseHoverbike;
  // Disabling the image hides only the disc and leaves its object active, so the shackle and the
  // body have to be switched separately as children.
  lock->setEnabled(locked);
  for (engine::Transform* part : lock->transform().children()) part->gameObject().setActive(locked);
  // The click handler is bound to this component, so it has to exist before the Button is wired;
  // codeItem tells it which item it stands for.
  auto* item = button->addComponent<ButtonItemBuy>();
  item->codeItem = codeItem;
  button->addComponent<engine::Button>()->onClick.addMethod(item, "ClickButton");
  return button;
}
}  // namespace

void BuildRunItemPanels(engine::Transform* play) {
  GameObject* panels = bottomAnchored("containMesItems", play, {0.5f, 0}, {0, 20});
  // At 480 / 1080 a 240-wide panel takes about 107 display units, and the columns at -490 and 250
  // start near -218 and 111. The button container is not scaled, so its 110-wide faces keep their
  // size.
  panels->transform().setLocalScale({kGridScale, kGridScale, 1});
  Modules::containMesItems = panels;
  Modules::containButtonBuy = bottomAnchored("containButtonBuy", play, {0, 0}, {14, 20});
  Modules::panelShowEatItemsLeft = panelTemplate("panelShowEatItemsLeft");
  Modules::panelShowEatItemsRight = panelTemplate("panelShowEatItemsRight");
  Modules::listIconItem = ItemIcons::ListIconItem();
}

// Buttons are added to what the container already holds; nothing is cleared here.
void CreateButtonItemBuys() {
  if (!Modules::containButtonBuy) return;
  // Head starts come first and so start lowest in the stack; an item with no stock gets no button
  // and takes up no row.
  if (Modules::totalHeadStart > 0) buttonItemBuy("headStart", ItemIcons::headStart, Modules::totalHeadStart);
  if (Modules::totalScoreBooster > 0)
    buttonItemBuy("scoreBooster", ItemIcons::scoreBooster, Modules::totalScoreBooster);
  ButtonItemBuy::SettleAll();
}
