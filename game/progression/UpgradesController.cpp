/*
 * Prices the next level of one upgrade and shows it with a progress bar. A row's codeItem picks a
 * table entry that pairs the level field in Modules with the routine that saves it. LoadDataNow
 * reads that level when the row starts, and has to run again after the level changes, or price and
 * bar stay at the old step.
 */
#include "game/progression/UpgradesController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ModulesSave.h"

namespace {
struct Upgrade {
  int* level;
  void (*save)();
};

const Upgrade* find(int codeItem) {
  // The position in this table is the upgrade code, so the order must match the numbering given
  // for codeItem.
  static const Upgrade table[] = {
      {&Modules::levelUpgradeRocket, &ModulesSave::SaveLevelRocket},
      {&Modules::levelUpgradePower, &ModulesSave::SaveLevelPower},
      {&Modules::levelUpgradeMagnet, &ModulesSave::SaveLevelMagnet},
      {&Modules::levelUpgradeXPoint, &ModulesSave::SaveLevelXPoint},
      {&Modules::levelUpgradeCable, &ModulesSave::SaveLevelCable},
      {&Modules::levelUpgradeSkis, &ModulesSave::SaveLevelSkis},
  };
  if (codeItem < 0 || codeItem >= static_cast<int>(std::size(table))) {
    engine::log("upgrade code " + std::to_string(codeItem) + " is none of the six upgrades; the row sells nothing");
    return nullptr;
  }
  return &table[codeItem];
}
}  // namespace

const engine::MethodTable* UpgradesController::methods() const {
  static const auto table =
      engine::MethodTable::of<UpgradesController>({{"LoadDataNow", &UpgradesController::LoadDataNow}});
  return &table;
}

float UpgradesController::Price(int level, float maxCost) {
  // Past level 20 the doubling is far beyond any cap; keep the exponent sane.
  const int steps = std::clamp(level + 1, 0, 30);
  // Level 0 costs 250 × 2 = 500 and level 8 costs 128000; level 9 reaches 256000, the default cap,
  // and later levels stay there.
  return std::min(250.f * std::ldexp(1.f, steps), maxCost);
}

// Returns a pointer to the live field in Modules, so a write through it changes the game state but
// is stored only by SaveLevel.
int* UpgradesController::Level(int codeItem) {
  const Upgrade* u = find(codeItem);
  return u ? u->level : nullptr;
}

void UpgradesController::SaveLevel(int codeItem) {
  if (const Upgrade* u = find(codeItem)) u->save();
}

void UpgradesController::started() {
  LoadDataNow();
  if (textNote) textNote->gameObject().setActive(false);
}

void UpgradesController::LoadDataNow() {
  const int* level = Level(codeItem);
  if (!level) {
    price = 0;
    if (textCost) textCost->text = "-";
    return;
  }
  price = Price(*level, maxCost);
  // The cast drops the decimals that to_string would print for a float.
  if (textCost) textCost->text = std::to_string(static_cast<long long>(price));
  // The check on maxLevelItem keeps the fill from dividing by zero.
  if (progressBox && Modules::maxLevelItem > 0)
    progressBox->setFillAmount(static_cast<float>(*level) / static_cast<float>(Modules::maxLevelItem));
}
