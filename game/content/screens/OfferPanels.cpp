/*
 * Fills the three panels shown during a run, which the caller owns and passes in. Each function
 * first checks whether the panel already has its content and returns if so, which makes repeated
 * calls harmless. Otherwise it places the panel, lays a band behind and adds the icons and texts,
 * with starting pictures that can be replaced later. No pointers are returned, so other code has
 * to reach the parts through the panel's children.
 */
#include "game/content/screens/OfferPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/OfferIcons.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ScreenSprites.h"

using engine::Color;

namespace {
const Color kBand = Color::rgb255(16, 20, 40, 170);
const Color kWhite = Color::rgb255(255, 255, 255);
const Color kGold = Color::rgb255(255, 214, 64);
const Color kIcon = Color::rgb255(120, 200, 255);

// A band behind a panel's content, in the kit's rounded look; it lets
// presses through to the swipe area.
RoundedPanel* Band(engine::Transform* panel, glm::vec2 size, Color base, float radius) {
  RoundedPanel* band = ScreenKit::Panel("Band", panel, {{0.5f, 0.5f}, size, {0, 0}}, base, radius);
  band->raycastTarget = false;
  band->shadowOffset = {0, -3};
  band->shadowSoftness = 6;
  return band;
}

void Place(engine::GameObject& panel, const ScreenKit::Place& at) {
  auto* rect = panel.getComponent<engine::RectTransform>();
  // A panel may come with or without a RectTransform; an existing one is reused, so there is never
  // a second.
  if (!rect) rect = panel.addComponent<engine::RectTransform>();
  rect->place(at.anchor, at.size, at.offset);
}
}  // namespace

void OfferPanels::Mission(engine::GameObject& panel) {
  // IconMissions, created further down, marks the panel as built. Rename it there and this test
  // has to change too, or a second call would build everything again.
  if (panel.transform().find("IconMissions")) return;
  Place(panel, {{0, 1}, {190, 60}, {14, -116}});
  engine::Transform* p = &panel.transform();
  Band(p, {190, 60}, kBand, 20);
  // The item in the blue ring its tokens wear on the track.
  engine::Image* ring = ScreenKit::Picture("Ring", p, {{0, 0.5f}, {56, 56}, {6, 0}}, kIcon);
  ring->sprite = *ScreenSprites::Ring();
  ring->raycastTarget = false;
  engine::Image* icon = ScreenKit::Picture("IconMissions", p, {{0, 0.5f}, {40, 40}, {14, 0}}, kWhite);
  icon->sprite = *OfferIcons::Mission(0);
  icon->raycastTarget = false;
  // The box and the title inside it share one name; the Text component is on the inner object.
  engine::GameObject* outer = ScreenKit::Box("TextMissions", p, {{0.5f, 0.5f}, {120, 56}, {30, 0}});
  ScreenKit::Title("TextMissions", &outer->transform(), {{0.5f, 0.5f}, {120, 56}, {0, 0}}, 34, kWhite);
}

void OfferPanels::Challenge(engine::GameObject& panel) {
  // Content is the marker here, in the way IconMissions is for the mission panel.
  if (panel.transform().find("Content")) return;
  Place(panel, {{0.5f, 1}, {420, 70}, {0, -190}});
  engine::Transform* p = &panel.transform();
  // Light, so the letters still to find (dark blue) and those found
  // (yellow, with a dark rim) both read.
  Band(p, {420, 70}, Color::rgb255(226, 234, 248, 225), 22);
  engine::GameObject* content = ScreenKit::Box("Content", p, {{0.5f, 0.5f}, {400, 64}, {0, 0}});
  engine::Text* letter = ScreenKit::Label("Text", &content->transform(), {{0.5f, 0.5f}, {38, 60}, {0, 0}}, 44, kWhite);
  letter->display = true;
  ScreenKit::Outline(*letter, 2.5f);
}

void OfferPanels::Bonus(engine::GameObject& panel) {
  // Counts children instead of looking for a name: the band and Reward make two. A panel that
  // arrives with one child of its own is still filled, and has three afterwards.
  if (panel.transform().children().size() >= 2) return;
  Place(panel, {{0.5f, 0.5f}, {320, 200}, {0, 120}});
  engine::Transform* p = &panel.transform();
  // Band returns the panel it made, so the gold border can be set on it directly.
  Band(p, {320, 200}, Color::rgb255(30, 48, 110, 235), 26)->border = kGold;
  engine::GameObject* body = ScreenKit::Box("Reward", p, {{0.5f, 0.5f}, {320, 200}, {0, 0}});
  engine::Transform* b = &body->transform();
  engine::Image* icon = ScreenKit::Picture("Icon", b, {{0.5f, 0.5f}, {90, 90}, {-60, -10}}, kWhite);
  icon->sprite = *OfferIcons::Rewards()[0];
  icon->raycastTarget = false;
  ScreenKit::Title("Amount", b, {{0.5f, 0.5f}, {140, 70}, {60, -10}}, 48, kGold);
  ScreenKit::Title("Title", b, {{0.5f, 1}, {300, 50}, {0, -30}}, 30, kWhite);
}
