/*
 * Builds the offer under a root and canvas of its own, so it does not depend on which page
 * container is active. A holder carries the showCoin component, and below it a separate view holds
 * the dimmed backdrop, the box and two buttons. The component receives pointers to the view and
 * its texts, and the buttons call it back by method name.
 */
#include "game/content/screens/FreeCoinOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PageWidgets.h"
#include "game/progression/showCoin.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
namespace look = PageLook;

namespace {
constexpr int kSortOrder = 30;  // over every page

void offer(Transform* c) {
  // The offer's component stays awake while its view is hidden.
  GameObject* holder = ScreenKit::Full("ShowCoin", c);
  auto* coin = holder->addComponent<showCoin>();
  GameObject* view = ScreenKit::Full("FreeCoinOffer", &holder->transform());
  // The empty placement is only a start: stretch makes the dim picture cover the whole canvas.
  ScreenKit::Picture("Dim", &view->transform(), {}, {0, 0, 0, 0.6f})
      ->gameObject()
      .getComponent<engine::RectTransform>()
      ->stretch();
  auto* box = ScreenKit::Picture("Box", &view->transform(), {{0.5f, 0.5f}, {400, 260}, {0, 0}}, look::kPanel);
  coin->butView = view;
  PageWidgets::Disc("Coin", &box->transform(), {{0.5f, 1}, {70, 70}, {0, -20}}, look::kCoin);
  engine::Text* desc = ScreenKit::Label("TextDesc", &box->transform(), {{0.5f, 0.5f}, {360, 70}, {0, 0}}, 22,
                                        look::kWhite, TextAnchor::MiddleCenter);
  desc->wrap = true;
  coin->descText = desc;
  engine::Button* watch = PageWidgets::Action("ButtonFree", &box->transform(), {{0.5f, 0}, {200, 60}, {-70, 20}},
                                              look::kPlay, *coin, "buyViewBtn", 26);
  // The component gets this caption to write to, while the close button's "X" is fixed here.
  coin->btnText = ScreenKit::Caption(*watch);
  engine::Button* close = PageWidgets::Action("ButtonClose", &box->transform(), {{0.5f, 0}, {110, 60}, {120, 20}},
                                              look::kSide, *coin, "hideView", 26);
  ScreenKit::Caption(*close)->text = "X";
  // Hides the view and not the holder; deactivating the holder would put the component to sleep as
  // well.
  view->setActive(false);
}

}  // namespace

void BuildFreeCoinOffer() {
  GameObject* root = GameObject::create("FreeCoinOfferRoot");
  Transform* canvas = PageWidgets::Canvas(*root, "CanvasFreeCoin", kSortOrder);
  offer(canvas);
}
