/*
 * Animates a list row's height with a small state machine: the button methods pick a direction
 * through StartRun, and step moves the height until the run ends and sets statusOpen. mesRun marks
 * a run in progress, during which this row's button methods do nothing. Opening also borrows the
 * scroll list's elasticity and deceleration, which step gives back when the row is fully open.
 */
#include "game/flow/ButtonDownItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace {
constexpr float kReferenceHeight = 800;
}  // namespace

const engine::MethodTable* ButtonDownItem::methods() const {
  static const auto table = engine::MethodTable::of<ButtonDownItem>({
      {"ButtonClick", &ButtonDownItem::ButtonClick},
      {"ButtonDown", &ButtonDownItem::ButtonDown},
      {"ButtonUp", &ButtonDownItem::ButtonUp},
  });
  return &table;
}

void ButtonDownItem::started() {
  if (myScrollrect) {
    // Saved here because opening sets both to 0 and the end of the run needs the list's own
    // values.
    originElas = myScrollrect->elasticity;
    originDeceler = myScrollrect->decelerationRate;
  }
  // With the defaults, 80 to 160 in 10 steps is 8 per step. A timeRun of 0 gives no step, and the
  // row jumps to its final height.
  stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : 0;
  engine::Transform* parent = transform().parent();
  engine::Transform* cell = parent ? parent->parent() : nullptr;
  if (cell) layoutEdit = cell->gameObject().getComponent<engine::RectTransform>();
  if (!layoutEdit) engine::log("ButtonDownItem on '", gameObject().name(), "': no row two levels up to resize");
}

float ButtonDownItem::Height() const { return layoutEdit ? layoutEdit->sizeDelta.y : minHeightItem; }

void ButtonDownItem::SetHeight(float height) {
  if (layoutEdit) layoutEdit->sizeDelta.y = height;
}

void ButtonDownItem::StartRun(int direction) {
  typeRun = direction;
  runTime = 0;
  mesRun = true;
}

void ButtonDownItem::ButtonDown() {
  if (mesRun || statusOpen) return;
  StartRun(1);
  if (myScrollrect) {
    // Stops the list's own spring and glide from moving the content while the row grows.
    myScrollrect->elasticity = 0;
    myScrollrect->decelerationRate = 0;
  }
  const glm::vec2 screen = engine::Input::screenSize();
  // The pointer height is scaled to a screen 800 high before the comparison: 600 on a screen 1600
  // high counts as 300. The default pointWorld of -1 lies below the screen, so it turns the
  // pull-up off.
  pullUp = screen.y > 0 && engine::Input::mousePosition().y * kReferenceHeight / screen.y < pointWorld;
  if (!listItems) return;
  for (engine::Transform* row : listItems->transform().children()) {
    // Other rows are found by this fixed path of child names; a row built differently is passed
    // over and stays open.
    engine::Transform* all = row->find("AllElements");
    engine::Transform* button = all ? all->find("ButDown") : nullptr;
    auto* other = button ? button->gameObject().getComponent<ButtonDownItem>() : nullptr;
    // Rows already in motion are left to finish their run.
    if (other && other != this && other->statusOpen && !other->mesRun) other->StartRun(-1);
  }
}

void ButtonDownItem::ButtonClick() {
  if (mesRun) return;
  if (statusOpen)
    StartRun(-1);
  else
    ButtonDown();
}

void ButtonDownItem::ButtonUp() {
  if (!mesRun) StartRun(-1);
}

void ButtonDownItem::step() {
  if (!mesRun) return;
  if (runTime < timeRun) {
    ++runTime;
    SetHeight(Height() + static_cast<float>(typeRun) * stepRun);
    // The content moves by the same amount as the row grows, so the two stay in step.
    if (typeRun > 0 && pullUp && objParent)
      if (auto* content = objParent->getComponent<engine::RectTransform>()) {
        glm::vec2 p = content->anchoredPosition();
        content->setAnchoredPosition({p.x, p.y + stepRun});
      }
    return;
  }
  // Reached one step after the last move; setting the exact height removes any rounding error from
  // the added steps.
  if (typeRun > 0) {
    SetHeight(maxHeightItem);
    statusOpen = true;
    if (myScrollrect) {
      myScrollrect->elasticity = originElas;
      myScrollrect->decelerationRate = originDeceler;
    }
  } else {
    SetHeight(minHeightItem);
    statusOpen = false;
  }
  mesRun = false;
  pullUp = false;
}
