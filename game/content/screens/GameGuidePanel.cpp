#include "game/content/screens/GameGuidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"

using engine::Color;

namespace {
const Color kBand = Color::rgb255(16, 20, 40, 170);
const Color kHint = Color::rgb255(255, 255, 255);
const Color kArrow = Color::rgb255(255, 214, 64);
const Color kIcon = Color::rgb255(120, 230, 255);
}  // namespace

engine::GameObject* BuildGameGuidePanel(engine::Transform* parent) {
  engine::GameObject* panel = ScreenKit::Full("panelGameGuide", parent);
  panel->setActive(false);
  engine::Transform* p = &panel->transform();
  // The band keeps the hint readable over a bright sky or a passing tram.
  // None of the hint catches the pointer: the swipe it asks for starts on it.
  ScreenKit::Picture("GuideBand", p, {{0.5f, 0.72f}, {480, 84}, {0, 0}}, kBand)->raycastTarget = false;
  engine::Text* hint = ScreenKit::Label("TextGuide", p, {{0.5f, 0.72f}, {460, 72}, {0, 0}}, 46, kHint);
  hint->text = AllLanguages::playSwipeLeft[Modules::indexLanguage];
  engine::Image* arrow = ScreenKit::Picture("ArrowGuide", p, {{0.5f, 0.56f}, {150, 150}, {0, 0}}, kArrow);
  arrow->sprite = *ScreenSprites::Arrow();
  arrow->raycastTarget = false;
  engine::Image* icon = ScreenKit::Picture("IconItemBuy", p, {{0, 0}, {130, 130}, {4, 10}}, kIcon);
  icon->sprite = *ScreenSprites::Ring();
  icon->raycastTarget = false;
  icon->setEnabled(false);
  // Hints over the middle of the screen: the swipes they ask for go through them.
  for (engine::Graphic* g : panel->getComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  return panel;
}
