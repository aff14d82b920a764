#pragma once
// The pieces the progression pages share: their canvas over the main
// screen, the totals in the top corners, count-up numbers, round icons and
// the bottom row of ways on. One look for all pages, kept here so a restyle
// touches one file.
#include <vector>

#include "engine/core/Color.h"
#include "game/content/screens/ScreenKit.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace PageLook {
inline const engine::Color kBackground = engine::Color::rgb255(24, 36, 72);
inline const engine::Color kPanel = engine::Color::rgb255(38, 54, 100);
inline const engine::Color kRow = engine::Color::rgb255(50, 70, 124);
inline const engine::Color kWhite = engine::Color::rgb255(255, 255, 255);
inline const engine::Color kSoft = engine::Color::rgb255(180, 196, 230);
inline const engine::Color kKey = engine::Color::rgb255(80, 160, 255);
inline const engine::Color kCoin = engine::Color::rgb255(255, 196, 40);
inline const engine::Color kPlay = engine::Color::rgb255(58, 178, 92);
inline const engine::Color kSide = engine::Color::rgb255(70, 92, 150);
inline const engine::Color kTabOn = engine::Color::rgb255(255, 150, 40);
inline const engine::Color kBar = engine::Color::rgb255(90, 220, 120);
inline const engine::Color kBarBack = engine::Color::rgb255(20, 28, 56);
}  // namespace PageLook

class PageWidgets {
 public:
  using Place = ScreenKit::Place;
  // The page's controller on the container's "MainCamera" (made when missing).
  static engine::GameObject& Camera(engine::GameObject& container);
  // A canvas of the page's own, drawn over the main screen.
  static engine::Transform* Canvas(engine::GameObject& container, const char* name, int sortOrder = 10);
  static engine::Image* Backdrop(engine::Transform* canvas, engine::Color color);
  static engine::Image* Disc(const char* name, engine::Transform* parent, const Place& at, engine::Color color);
  // An icon and a number side by side.
  static engine::Text* Counter(const char* name, engine::Transform* parent, const Place& at, engine::Color icon,
                               float fontSize);
  // The keys (top left) and coins (top right) of every page.
  static void Totals(engine::Transform* canvas, engine::Text** keys, engine::Text** coins);
  static engine::Text* CountUp(const char* name, engine::Transform* parent, const Place& at, float fontSize);
  // A button that calls `method` on `page`.
  static engine::Button* Action(const char* name, engine::Transform* parent, const Place& at, engine::Color color,
                                engine::Component& page, const char* method, float fontSize = 28);
  // The bottom bar of the shop and collection pages: home, play and the
  // results page, calling the page's ButtonGoHomeClick, ButtonPlayClick and
  // ButtonRankClick; their captions for the page's language refresh.
  struct WayOnCaptions {
    engine::Text* home;
    engine::Text* play;
    engine::Text* rank;
  };
  static WayOnCaptions WayOn(engine::Transform* canvas, engine::Component& page);
  // Two tabs of which the pressed one is lit.
  static void PairTabs(engine::Button& first, engine::Button& second);
  // Tabs of which the pressed one is lit and shows its panel (when it has
  // one), the others' hidden. The page sets the first look itself.
  struct Tab {
    engine::Button* button;
    engine::GameObject* panel;
  };
  static void TabGroup(const std::vector<Tab>& tabs);
};
