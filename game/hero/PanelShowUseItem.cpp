/*
 * Times power-ups with panels that drain a bar. SetPanelShowItem opens a panel, or restarts the
 * one already open for that item; step counts physics steps, then SetClosePanel plays the closing
 * animation and DestroyPanel, called later, takes the item off the hero where needed and closes
 * the gap in the column. numberSlot gives the place: even on the left, odd on the right, with slot
 * / 2 as the row.
 */
#include "game/hero/PanelShowUseItem.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SettleDown.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroController.h"
#include "game/track/RoundHalfEven.h"

namespace {
constexpr float kCloseTime = 0.3f;
// A new panel appears a little above its row and drops onto it.
constexpr float kDropFrom = 90;

// Both triggers are reset first, so one still pending cannot play after the new one.
void fire(engine::GameObject& panel, const char* trigger) {
  auto* animator = panel.getComponent<engine::Animator>();
  if (!animator) return;
  animator->resetTrigger("TriOpen");
  animator->resetTrigger("TriClose");
  animator->setTrigger(trigger);
}

// Slot 5, for instance, is on the right in row 2, at twice kRowHeight.
float rowY(int slot) { return PanelShowUseItem::kRowHeight * static_cast<float>(slot / 2); }

void settleTo(engine::GameObject& panel, int slot) {
  auto* settle = panel.getComponent<engine::SettleDown>();
  if (!settle) settle = panel.addComponent<engine::SettleDown>();
  settle->SetRest(rowY(slot));
  settle->Push(PanelShowUseItem::kPushDown * engine::Time::fixedDeltaTime());
}

// Closing panels are left out: their item no longer counts as open and their slot can be given
// away.
std::vector<PanelShowUseItem*> allPanels() {
  std::vector<PanelShowUseItem*> panels;
  engine::GameObject* contain = Modules::containMesItems.get();
  if (!contain) return panels;
  for (engine::Transform* child : contain->transform().children())
    if (auto* p = child->gameObject().getComponent<PanelShowUseItem>(); p && !p->closing()) panels.push_back(p);
  return panels;
}

HeroController* hero() {
  engine::GameObject* h = Modules::mainCharacter.get();
  return h ? h->getComponent<HeroController>() : nullptr;
}

// Picks the lowest free slot: 0 and 2 taken gives 1. With a head start or score booster owned the
// left column is skipped, so 1 taken gives 3.
int chooseSlot() {
  const bool ownsButtons = Modules::totalHeadStart != 0 || Modules::totalScoreBooster != 0;
  std::set<int> used;
  for (PanelShowUseItem* p : allPanels()) used.insert(p->numberSlot);
  if (used.empty()) return ownsButtons ? 1 : 0;
  const int last = *used.rbegin() + 2;
  for (int s = 0; s <= last; ++s) {
    if (used.count(s)) continue;
    if (ownsButtons && s % 2 == 0) continue;
    return s;
  }
  return last;
}
}  // namespace

const engine::MethodTable* PanelShowUseItem::methods() const {
  // The name must match the one SetClosePanel passes to callLater.
  static const auto table = engine::MethodTable::of<PanelShowUseItem>({
      {"DestroyPanel", &PanelShowUseItem::DestroyPanel},
  });
  return &table;
}

PanelShowUseItem* PanelShowUseItem::Find(TypeItems codeItem) {
  for (PanelShowUseItem* p : allPanels())
    if (p->codeItemNow == codeItem) return p;
  return nullptr;
}

// Only marks the panels as run out; each one closes in its own next step.
void PanelShowUseItem::FinishAll(TypeItems codeItem, bool handleContentInput) {
  for (PanelShowUseItem* p : allPanels())
    if (p->codeItemNow == codeItem) p->RemovePanel(handleContentInput);
}

PanelShowUseItem* PanelShowUseItem::SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon) {
  if (PanelShowUseItem* open = Find(codeItem)) {
    fire(open->gameObject(), "TriOpen");
    open->ResetTime(Modules::GetTimeItemUse(codeItem));
    return open;
  }
  const int slot = chooseSlot();
  engine::GameObject* source = (slot % 2 == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight).get();
  // Without the display's parts the power-up is still timed, by a panel no one sees.
  if (!Modules::containMesItems) {
    engine::log("PanelShowUseItem: no panel container; power-ups are timed off screen");
    // Kept in Modules so that allPanels, and with it Find, can see the panels placed under it.
    Modules::containMesItems = engine::GameObject::create("containMesItems");
  }
  engine::Transform* contain = &Modules::containMesItems->transform();
  engine::GameObject* copy =
      source ? engine::Instantiate(*source, contain) : engine::GameObject::create("PanelShowUseItem", contain);
  copy->setActive(true);
  if (auto* rect = copy->getComponent<engine::RectTransform>())
    rect->setAnchoredPosition({slot % 2 == 0 ? kLeftX : kRightX, rowY(slot) + kDropFrom});
  auto* panel = copy->addComponent<PanelShowUseItem>();
  panel->numberSlot = slot;
  panel->codeItemNow = codeItem;
  panel->timeUseItem = Modules::GetTimeItemUse(codeItem);
  // Timed from the moment it opens, not from its first step.
  panel->ResetTime(panel->timeUseItem);
  if (engine::GameObject* i = Modules::GetChildGameObject(copy, "Icon"))
    if (auto* image = i->getComponent<engine::Image>(); image && icon) image->sprite = *icon;
  if (engine::GameObject* bar = Modules::GetChildGameObject(copy, "RunTime")) {
    panel->imgProgressBar = bar->getComponent<engine::Image>();
    if (panel->imgProgressBar) panel->imgProgressBar->setFillAmount(1);
  }
  // UseSkis opens the panel before it lowers totalSkis, hence the - 1: with 3 boards the panel
  // shows 2.
  if (engine::GameObject* n = Modules::GetChildGameObject(copy, "Number"))
    if (auto* text = n->getComponent<engine::Text>())
      text->text = codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : "";
  fire(*copy, "TriOpen");
  return panel;
}

void PanelShowUseItem::started() { settleTo(gameObject(), numberSlot); }

void PanelShowUseItem::ResetTime(FloatPair newTime) {
  // The two ends may come in either order. At least one step is kept, so a duration that rounds to
  // 0 still gives a panel with a valid length.
  const float lo = std::min(newTime[0], newTime[1]), hi = std::max(newTime[0], newTime[1]);
  const int seconds = RoundHalfEven(engine::Random::range(lo, hi));
  totalTime = std::max(1, Modules::SecondsToTimePerFrame(seconds));
  runTimeCool = 0;
}

// Jumps to the end of the count instead of closing at once; with handleContentInput false the
// panel goes without touching the hero's power-up.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
  handleContent = handleContentInput;
  runTimeCool = totalTime;
}

float PanelShowUseItem::fill() const {
  // With totalTime = 200 and 50 steps counted the bar is at 0.75.
  return totalTime > 0 ? static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime) : 0.f;
}

void PanelShowUseItem::ShowFill() {
  if (imgProgressBar) imgProgressBar->setFillAmount(fill());
}

// A flight's own panel drains through the flight; the others stand still
// while the hero flies. None drains while the run is paused or ended.
bool PanelShowUseItem::Counts() const {
  const StatusGame s = Modules::statusGame;
  const bool flightPanel = codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike;
  if (flightPanel) return s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
  const bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable;
  return s == StatusGame::play && !flying;
}

void PanelShowUseItem::step() {
  // A finished run drops the panel without DestroyPanel, so the hero's power-up is not taken off
  // here.
  if (Modules::statusGame == StatusGame::over) {
    engine::Destroy(&gameObject());
    return;
  }
  if (closing_) return;
  // A count already full, as RemovePanel leaves it, skips this block and closes even while Counts
  // is false.
  if (runTimeCool < totalTime) {
    if (Counts()) ++runTimeCool;
    ShowFill();
    if (runTimeCool < totalTime) return;
  }
  ShowFill();
  SetClosePanel();
}

void PanelShowUseItem::SetClosePanel() {
  if (closing_) return;
  // Set at once, since DestroyPanel comes only after kCloseTime and step must not close again
  // meanwhile.
  closing_ = true;
  fire(gameObject(), "TriClose");
  callLater("DestroyPanel", kCloseTime);
}

void PanelShowUseItem::DestroyPanel() {
  // Ending while the run is not going on (crashed, stopped) takes the
  // power-up off without a running clip, so nothing of it is left to come
  // back with a revive or after a pause.
  const StatusGame s = Modules::statusGame;
  const bool running = s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
  if (handleContent)
    if (HeroController* h = hero()) {
      switch (codeItemNow) {
        case TypeItems::sneaker: h->RemovePowerItem(); break;
        case TypeItems::magnet: h->RemoveMagnetItem(running); break;
        case TypeItems::xpoint: h->RemoveXPointItem(); break;
        case TypeItems::hoverboard: h->RemoveSkisItem(running); break;
        // Jetpack and hoverbike end up here: HoldFlight no longer finds their panel, and the hero
        // ends the flight himself.
        default: break;
      }
    }
  // Closes the gap in the same column: of slots 1, 3 and 5, removing 3 turns 5 into 3 and leaves 1
  // alone.
  for (PanelShowUseItem* other : allPanels()) {
    if (other == this || other->numberSlot % 2 != numberSlot % 2 || other->numberSlot <= numberSlot) continue;
    other->numberSlot -= 2;
    settleTo(other->gameObject(), other->numberSlot);
  }
  engine::Destroy(&gameObject());
}
