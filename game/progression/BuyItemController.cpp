/*
 * Maps consumable codes to their live counters and writes the total line from them. StockOf is the
 * one place that ties a code to its counter, maximum and save function; TotalText and the buy
 * button both go through it.
 */
#include "game/progression/BuyItemController.h"

#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"

const engine::MethodTable* BuyItemController::methods() const {
  static const auto table =
      engine::MethodTable::of<BuyItemController>({{"LoadDataNow", &BuyItemController::LoadDataNow}});
  return &table;
}

const BuyItemController::Stock* BuyItemController::StockOf(int codeItem) {
  // The maxima are read each time: they are members of the record, not constants.
  static Stock stock[3];
  switch (codeItem) {
    case 2: stock[0] = {&Modules::totalSkis, Modules::maxHoverboard, &ModulesSave::SaveSkis}; return &stock[0];
    case 4: stock[1] = {&Modules::totalHeadStart, Modules::maxHeadstart, &ModulesSave::SaveHeadStart}; return &stock[1];
    case 5:
      stock[2] = {&Modules::totalScoreBooster, Modules::maxScorebooster, &ModulesSave::SaveScoreBooster};
      return &stock[2];
    default: return nullptr;
  }
}

std::string BuyItemController::TotalText(int codeItem) {
  const int lang = Modules::indexLanguage;
  if (const Stock* s = StockOf(codeItem)) return AllLanguages::shopTotal[lang] + " " + std::to_string(*s->count);
  // Codes without a stock, the mystery box among them, get the note instead of a count.
  return AllLanguages::shopUseRight[lang];
}

void BuyItemController::started() { LoadDataNow(); }

void BuyItemController::LoadDataNow() {
  if (textTotal) textTotal->text = TotalText(codeItem);
}
