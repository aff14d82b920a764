/*
 * Gives the receiver a canvas with a spot for the icon, then waits in frame until the channel
 * allows icons and asks for one there, once. BuildPlace and anchorOf must agree on where the spot
 * sits in the hierarchy.
 */
#include "game/bridge/AdShowNotBtnView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdShow.h"
#include "game/bridge/BridgeWidgets.h"

namespace {
// Under the desktop host's screens (which sit far above the pages), above the pages.
constexpr int kIconLayerOrder = 40;

engine::GameObject* anchorOf(engine::GameObject& receiver) {
  engine::Transform& root = receiver.transform();
  if (root.childCount() == 0) return nullptr;
  engine::Transform& canvas = *root.child(0);
  if (canvas.childCount() == 0) return nullptr;
  return &canvas.child(0)->gameObject();
}
}  // namespace

void AdShowNotBtnView::BuildPlace(engine::GameObject& receiver) {
  engine::GameObject* canvas = BridgeWidgets::Layer("IconCanvas", kIconLayerOrder);
  // This must be the receiver's first child, because anchorOf looks only at child 0 on both
  // levels.
  canvas->transform().setParent(&receiver.transform(), false);
  engine::GameObject* spot = engine::GameObject::create("IconPlace", &canvas->transform());
  spot->setLayer(canvas->layer());
  spot->addComponent<engine::RectTransform>()->place({1, 0.5f}, {72, 72}, {-14, -150});
}

void AdShowNotBtnView::frame() {
  if (asked_) return;
  AdAndroidMessage* receiver = AdAndroidMessage::Instance();
  if (!receiver || !receiver->showAdIcon) return;
  // Set before the anchor is looked up, so a missing one is logged once and not every frame.
  asked_ = true;
  engine::GameObject* anchor = anchorOf(receiver->gameObject());
  if (!anchor) {
    engine::log("bridge: the receiver has no place for the icon advertisement; none asked for");
    return;
  }
  AdShow::AdIcon(*anchor);
}
