#include "game/content/screens/OfferPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"

using engine::Color;

namespace {
const Color kBand = Color::rgb255(16, 20, 40, 170);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kGold = Color::rgb255(255, 214, 64);
const Color kIcon = Color::rgb255(120, 200, 255);

void Place(engine::GameObject& panel, const ScreenKit::Place& at) {
  auto* rect = panel.getComponent<engine::RectTransform>();
  if (!rect) rect = panel.addComponent<engine::RectTransform>();
  rect->place(at.anchor, at.size, at.offset);
}
}  // namespace

void OfferPanels::Mission(engine::GameObject& panel) {
  if (panel.transform().find("IconMissions")) return;
  Place(panel, {{0, 1}, {190, 60}, {14, -116}});
  engine::Transform* p = &panel.transform();
  ScreenKit::Picture("Band", p, {{0.5f, 0.5f}, {190, 60}, {0, 0}}, kBand)->raycastTarget = false;
  engine::Image* icon = ScreenKit::Picture("IconMissions", p, {{0, 0.5f}, {52, 52}, {34, 0}}, kIcon);
  icon->sprite = *ScreenSprites::Ring();
  icon->raycastTarget = false;
  engine::GameObject* outer = ScreenKit::Box("TextMissions", p, {{0.5f, 0.5f}, {120, 56}, {30, 0}});
  ScreenKit::Label("TextMissions", &outer->transform(), {{0.5f, 0.5f}, {120, 56}, {0, 0}}, 34, kWhite);
}

void OfferPanels::Challenge(engine::GameObject& panel) {
  if (panel.transform().find("Content")) return;
  Place(panel, {{0.5f, 1}, {420, 70}, {0, -190}});
  engine::Transform* p = &panel.transform();
  ScreenKit::Picture("Band", p, {{0.5f, 0.5f}, {420, 70}, {0, 0}}, Color::rgb255(255, 255, 255, 200))->raycastTarget =
      false;
  engine::GameObject* content = ScreenKit::Box("Content", p, {{0.5f, 0.5f}, {400, 64}, {0, 0}});
  ScreenKit::Label("Text", &content->transform(), {{0, 0.5f}, {34, 60}, {24, 0}}, 44, kWhite);
}

void OfferPanels::Bonus(engine::GameObject& panel) {
  if (panel.transform().children().size() >= 2) return;
  Place(panel, {{0.5f, 0.5f}, {320, 200}, {0, 120}});
  engine::Transform* p = &panel.transform();
  ScreenKit::Picture("Band", p, {{0.5f, 0.5f}, {320, 200}, {0, 0}}, kBand)->raycastTarget = false;
  engine::GameObject* body = ScreenKit::Box("Reward", p, {{0.5f, 0.5f}, {320, 200}, {0, 0}});
  engine::Transform* b = &body->transform();
  engine::Image* icon = ScreenKit::Picture("Icon", b, {{0.5f, 0.5f}, {90, 90}, {-60, -10}}, kGold);
  icon->sprite = *ScreenSprites::Ring();
  icon->raycastTarget = false;
  ScreenKit::Label("Amount", b, {{0.5f, 0.5f}, {140, 70}, {60, -10}}, 48, kGold);
  ScreenKit::Label("Title", b, {{0.5f, 1}, {300, 50}, {0, -30}}, 30, kWhite);
}
