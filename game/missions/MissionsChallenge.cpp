/*
 * Carries the active mission and challenge through a run: the reset methods parse the saved
 * records into fields of `Modules`, the update methods draw the in-game panels from those fields,
 * and `BonusMissionsChallenge` credits a reward and shows it. A reset has to come before an
 * update, since the update methods read only the parsed fields and not the record. An empty record
 * means that there is no active offer. A record that no longer parses is cleared and saved, so it
 * is treated as absent from then on.
 */
#include "game/missions/MissionsChallenge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/AudoHideChallenge.h"
#include "game/missions/MissionsUpHooks.h"
#include "game/missions/OfferRecords.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

namespace {

const engine::Color kLetterDone{1, 0.92f, 0.016f, 1};
const engine::Color kLetterToDo{0, 40 / 255.f, 70 / 255.f, 1};
constexpr float kChallengeShowSeconds = 2;

// Gives null both when the child is missing and when it lacks the component, so callers need a
// single test.
template <class T>
T* Find(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = Modules::GetChildGameObject(parent, name);
  return child ? child->getComponent<T>() : nullptr;
}

void SetActive(const ObjectRef& ref, bool on) {
  if (engine::GameObject* obj = ref.get()) obj->setActive(on);
}

void ShowChallengeForAWhile() {
  engine::GameObject* panel = Modules::panelChallenge.get();
  if (!panel) return;
  auto* hide = panel->getComponent<AudoHideChallenge>();
  // The timer component is added on first use, so the panel does not have to be set up with one;
  // later calls find it and restart its wait.
  if (!hide) hide = panel->addComponent<AudoHideChallenge>();
  hide->ShowFor(kChallengeShowSeconds);
}

}  // namespace

// Collects the letters that have a model, which the parser is given as the set a word may use.
// `size()` counts bytes, so only single-byte entries pass; longer values in the list are left out.
std::string MissionsChallenge::PlaceableLetters() {
  std::string letters;
  for (const ListChallengeClass& entry : Modules::listChallenge)
    if (entry.model && entry.value.size() == 1) letters += entry.value;
  return letters;
}

int MissionsChallenge::MissionKinds() { return static_cast<int>(Modules::listMissions.size()); }

void MissionsChallenge::ResetMissions() {
  // Progress goes back to 0 even when no mission is active, so nothing from the last run remains.
  Modules::runItemMissions = 0;
  if (Modules::dataMissionsUse.empty()) return;
  auto offer = OfferRecords::Mission(Modules::dataMissionsUse, MissionKinds());
  // The record is cleared and saved, not just skipped, so the next start does not meet it again
  // and `ShowMissionsChallenge` leaves the panel alone. The return comes before the fields are
  // set, so they keep their former values.
  if (!offer) {
    engine::log("missions: the active mission no longer fits this game; dropped");
    Modules::dataMissionsUse.clear();
    ModulesSave::SaveDataMissions();
    return;
  }
  Modules::indexItemMissions = offer->item;
  Modules::totalItemMissions = offer->count;
  Modules::indexBonusMissions = offer->reward;
  Modules::totalBonusMissions = offer->amount;
}

// Prepares the word for a new run with no letters collected. As with missions, an empty record
// changes nothing and one that does not parse is dropped and saved.
void MissionsChallenge::ResetChallenge() {
  if (Modules::dataChallengeUse.empty()) return;
  auto offer = OfferRecords::Challenge(Modules::dataChallengeUse, PlaceableLetters());
  if (!offer) {
    engine::log("challenges: the active challenge no longer fits this game; dropped");
    Modules::dataChallengeUse.clear();
    ModulesSave::SaveDataChallenge();
    return;
  }
  Modules::listTextRequire = offer->letters;
  Modules::listTextColect = {};
  Modules::indexBonusChallenge = offer->reward;
  // The amount is drawn once per reset, while the dialog shows only the range. The upper end is
  // excluded: 200 and 500 give 200 to 499. Equal ends form an empty range, so that case takes the
  // value directly.
  Modules::totalBonusChallenge = offer->min == offer->max ? offer->min : engine::Random::range(offer->min, offer->max);
}

void MissionsChallenge::UpdateValueMissions() {
  engine::GameObject* panel = Modules::panelMissions.get();
  if (auto* icon = Find<engine::Image>(panel, "IconMissions")) {
    // The index is checked on both sides before use; out of range, or without an icon, the panel
    // keeps its present picture.
    const int i = Modules::indexItemMissions;
    if (i >= 0 && i < MissionKinds() && Modules::listMissions[i].icon) icon->sprite = *Modules::listMissions[i].icon;
  }
  // The label may be nested, a "TextMissions" inside another "TextMissions". The inner one is
  // tried first, and only if it has no text component is the outer one used. With 3 of 10 done it
  // reads "3/10".
  engine::GameObject* outer = Modules::GetChildGameObject(panel, "TextMissions");
  auto* text = Find<engine::Text>(outer, "TextMissions");
  if (!text) text = Find<engine::Text>(panel, "TextMissions");
  if (text) text->text = std::to_string(Modules::runItemMissions) + "/" + std::to_string(Modules::totalItemMissions);
}

// Rebuilds the row of letters from the child "Text", which serves as the first letter and as the
// pattern for the rest.
void MissionsChallenge::UpdateValueChallenge() {
  engine::GameObject* content = Modules::GetChildGameObject(Modules::panelChallenge.get(), "Content");
  if (!content) return;
  engine::Transform* first = content->transform().find("Text");
  // The children are collected before any is detached, as detaching alters the list being
  // iterated.
  std::vector<engine::GameObject*> stale;
  for (engine::Transform* child : content->transform().children())
    if (child != first) stale.push_back(&child->gameObject());
  // Out of the list at once: the copies below must not count them.
  for (engine::GameObject* obj : stale) {
    obj->transform().setParent(nullptr, false);
    engine::Destroy(obj);
  }
  // Checked only after the clean-up, so old copies go away even when there is no pattern to draw
  // with.
  if (!first) return;
  first->gameObject().setActive(!Modules::listTextRequire.empty());
  const std::size_t picked = Modules::listTextColect.size();
  for (std::size_t i = 0; i < Modules::listTextRequire.size(); ++i) {
    engine::GameObject* slot =
        i == 0 ? &first->gameObject() : engine::Instantiate(first->gameObject(), &content->transform());
    // The copies line up left to right, the word centred on the row's middle
    // (the first letter's box sits at the middle of "Content").
    if (auto* rect = slot->getComponent<engine::RectTransform>()) {
      // For three letters in boxes 40 wide the positions are -40, 0 and 40; the height is left as
      // it was. The size is turned into a float so that the left half can become negative.
      const float n = static_cast<float>(Modules::listTextRequire.size());
      rect->setAnchoredPosition(
          {(static_cast<float>(i) - (n - 1) / 2) * rect->sizeDelta.x, rect->anchoredPosition().y});
    }
    if (auto* text = slot->getComponent<engine::Text>()) {
      text->text = Modules::listTextRequire[i];
      // Picked letters are counted from the left: with two collected, slots 0 and 1 take the done
      // colour. This relies on letters being collected in the order of the word.
      text->color = i < picked ? kLetterDone : kLetterToDo;
    }
  }
}

// The mission panel is switched on and stays on, while the challenge panel is shown through its
// timer and goes away by itself. Each panel is filled before it appears, so it does not show old
// values.
void MissionsChallenge::ShowMissionsChallenge() {
  if (!Modules::dataMissionsUse.empty()) {
    UpdateValueMissions();
    SetActive(Modules::panelMissions, true);
  }
  if (!Modules::dataChallengeUse.empty()) {
    UpdateValueChallenge();
    ShowChallengeForAWhile();
  }
}

// Credits and saves the reward first and touches the panel afterwards, so a missing or incomplete
// panel does not cost the player anything. The return value is `valueBonus`, except that coins
// give the rounded amount and an unknown kind gives 0.
int MissionsChallenge::BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) {
  int applied = valueBonus;
  switch (indexBonus) {
    case 0:
      // Coins are paid in whole hundreds and at least 100: 40 becomes 100, 149 becomes 100 and 260
      // becomes 300. In the default rounding mode an exact half goes to the even hundred, so 250
      // gives 200 and 350 gives 400.
      applied = static_cast<int>(std::nearbyint(std::max(valueBonus, 100) / 100.0)) * 100;
      Modules::totalCoin += applied;
      ModulesSave::SaveCoin();
      break;
    case 1:
      Modules::totalKey += applied;
      ModulesSave::SaveKey();
      break;
    case 2:
      // The stock is capped: holding 8 with a maximum of 10, a reward of 5 leaves 10. Kinds 3 and
      // 4 are capped in the same way.
      Modules::totalSkis = std::min(Modules::totalSkis + applied, Modules::maxHoverboard);
      ModulesSave::SaveSkis();
      break;
    case 3:
      Modules::totalHeadStart = std::min(Modules::totalHeadStart + applied, Modules::maxHeadstart);
      ModulesSave::SaveHeadStart();
      // Called after the total has changed, so that whatever it rebuilds can read the new number.
      MissionsUpHooks::reCreateButtonItemBuys();
      break;
    case 4:
      Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + applied, Modules::maxScorebooster);
      ModulesSave::SaveScoreBooster();
      MissionsUpHooks::reCreateButtonItemBuys();
      break;
    // Leaves before the panel is opened, so no reward is announced that was not paid.
    default: engine::log("reward of unknown kind ", indexBonus, " not paid"); return 0;
  }
  engine::GameObject* panel = Modules::panelBonus.get();
  if (!panel) return applied;
  panel->setActive(true);
  auto children = panel->transform().children();
  if (children.size() < 2) return applied;
  // Parts are found by position, not by name: the panel's second child must hold the icon, the
  // amount and the title in that order. Reordering them in the scene would put values in the wrong
  // place; a shorter list just fills what is there.
  auto parts = children[1]->children();
  if (parts.size() >= 1)
    if (auto* icon = parts[0]->gameObject().getComponent<engine::Image>();
        icon && indexBonus < static_cast<int>(Modules::listIconBonus.size()) && Modules::listIconBonus[indexBonus])
      icon->sprite = *Modules::listIconBonus[indexBonus];
  if (parts.size() >= 2)
    if (auto* amount = parts[1]->gameObject().getComponent<engine::Text>())
      amount->text = "x" + std::to_string(applied);
  if (parts.size() >= 3) {
    // The title part is hidden when no title is given, so one from an earlier reward does not stay
    // visible.
    parts[2]->gameObject().setActive(!title.empty());
    // The text draws in the interface language's own font.
    if (auto* text = parts[2]->gameObject().getComponent<engine::Text>(); text && !title.empty()) text->text = title;
  }
  return applied;
}
