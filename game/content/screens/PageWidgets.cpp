/*
 * Assembles the shared pieces of the progression pages from ScreenKit parts and hands back the
 * component a page has to fill or wire later. Counter places a Disc beside a label, and Totals
 * uses it for both corners. WayOn makes its buttons through Action, which binds a click to a page
 * method by its name. PairTabs is TabGroup without panels. The pieces keep no state here, except
 * that the tab listeners carry their own list of tabs.
 */
#include "game/content/screens/PageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenSprites.h"
#include "game/progression/EffectUpScore.h"

using engine::GameObject;

// Looks before it creates, so once the object exists under the container a later call gets it back
// instead of adding a second one.
GameObject& PageWidgets::Camera(GameObject& container) {
  engine::Transform* found = container.transform().find("MainCamera");
  return found ? found->gameObject() : *GameObject::create("MainCamera", &container.transform());
}

engine::Transform* PageWidgets::Canvas(GameObject& container, const char* name, int sortOrder) {
  GameObject* canvas = GameObject::create(name, &container.transform());
  canvas->setLayer(engine::Layers::UI);
  canvas->addComponent<engine::Canvas>()->sortOrder = sortOrder;
  return &canvas->transform();
}

engine::Image* PageWidgets::Backdrop(engine::Transform* canvas, engine::Color color) {
  engine::Image* back = ScreenKit::Picture("Background", canvas, {}, color);
  back->gameObject().getComponent<engine::RectTransform>()->stretch();
  return back;
}

engine::Image* PageWidgets::Disc(const char* name, engine::Transform* parent, const Place& at, engine::Color color) {
  engine::Image* image = ScreenKit::Picture(name, parent, at, color);
  image->sprite = *ScreenSprites::Disc();
  return image;
}

engine::Text* PageWidgets::Counter(const char* name, engine::Transform* parent, const Place& at, engine::Color icon,
                                   float fontSize) {
  GameObject* row = ScreenKit::Box(name, parent, at);
  // The icon takes 70 % of the height and the number gets what is left after a gap of 10. For the
  // keys in Totals, 170 by 44, the disc is 30.8 wide, the label starts at 40.8 and is 129.2 wide.
  const float d = at.size.y * 0.7f;
  Disc("Icon", &row->transform(), {{0, 0.5f}, {d, d}, {0, 0}}, icon);
  return ScreenKit::Label("Count", &row->transform(), {{0, 0.5f}, {at.size.x - d - 10, at.size.y}, {d + 10, 0}},
                          fontSize, PageLook::kWhite, engine::TextAnchor::MiddleLeft);
}

void PageWidgets::Totals(engine::Transform* canvas, engine::Text** keys, engine::Text** coins) {
  *keys = Counter("TotalKeys", canvas, {{0, 1}, {170, 44}, {20, -16}}, PageLook::kKey, 30);
  *coins = Counter("TotalCoins", canvas, {{1, 1}, {190, 44}, {-20, -16}}, PageLook::kCoin, 30);
}

engine::Text* PageWidgets::CountUp(const char* name, engine::Transform* parent, const Place& at, float fontSize) {
  engine::Text* text = ScreenKit::Label(name, parent, at, fontSize, PageLook::kWhite);
  text->bestFit = false;  // the pulse changes the size; fitting would fight it
  text->text = "0";
  text->gameObject().addComponent<EffectUpScore>();
  return text;
}

engine::Button* PageWidgets::Action(const char* name, engine::Transform* parent, const Place& at, engine::Color color,
                                    engine::Component& page, const char* method, float fontSize) {
  engine::Button* button = ScreenKit::Button(name, parent, at, color, "", fontSize);
  // The method is given as text, so renaming it in the page's class must be matched by the string
  // passed here.
  button->onClick.addMethod(&page, method);
  return button;
}

PageWidgets::WayOnCaptions PageWidgets::WayOn(engine::Transform* c, engine::Component& page) {
  engine::Button* home =
      Action("ButtonGoHome", c, {{0, 0}, {130, 64}, {16, 20}}, PageLook::kSide, page, "ButtonGoHomeClick", 24);
  engine::Button* play =
      Action("ButtonPlay", c, {{0.5f, 0}, {170, 76}, {0, 16}}, PageLook::kPlay, page, "ButtonPlayClick", 36);
  engine::Button* rank =
      Action("ButtonRank", c, {{1, 0}, {130, 64}, {-16, 20}}, PageLook::kSide, page, "ButtonRankClick", 24);
  return {ScreenKit::Caption(*home), ScreenKit::Caption(*play), ScreenKit::Caption(*rank)};
}

void PageWidgets::PairTabs(engine::Button& first, engine::Button& second) {
  TabGroup({{&first, nullptr}, {&second, nullptr}});
}

void PageWidgets::TabGroup(const std::vector<Tab>& tabs) {
  // The list is captured by value because the listeners run long after the caller's vector is
  // gone. The buttons and panels themselves are only pointed to and must live as long as the
  // clicks can come.
  auto show = [tabs](std::size_t pressed) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const engine::Color shade = i == pressed ? PageLook::kTabOn : PageLook::kSide;
      engine::GameObject& face = tabs[i].button->gameObject();
      // A tab may be drawn by an Image, by a RoundedPanel or by both, so whichever is present is
      // recoloured.
      if (auto* look = face.getComponent<engine::Image>()) look->color = shade;
      if (auto* kit = face.getComponent<RoundedPanel>()) kit->Paint(shade);
      if (tabs[i].panel) tabs[i].panel->setActive(i == pressed);
    }
  };
  // Each listener keeps its own index. With three tabs, pressing the second runs show(1), which
  // lights tab 1 and dims tabs 0 and 2.
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i].button->onClick.addListener([show, i] { show(i); });
}
