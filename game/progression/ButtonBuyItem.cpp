/*
 * Sells one consumable per click, or a mystery box that opens at once. ButtonClick checks the
 * article, the coins and the maximum before Pay takes anything, then raises the live counter that
 * StockOf points to and saves it. A refusal borrows the note line, and ReturnValueTotal gives it
 * back a second later.
 */
#include "game/progression/ButtonBuyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"
#include "game/progression/showCoin.h"

// The name "ReturnValueTotal" must match the text Refuse passes to callLater.
const engine::MethodTable* ButtonBuyItem::methods() const {
  static const auto table = engine::MethodTable::of<ButtonBuyItem>({
      {"ButtonClick", &ButtonBuyItem::ButtonClick},
      {"ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal},
  });
  return &table;
}

void ButtonBuyItem::started() {
  if (textNote) originColorNote = textNote->color;
  if (textCost) textCost->text = std::to_string(static_cast<long long>(price));
}

void ButtonBuyItem::ButtonClick() {
  PageMoves::ButtonSound();
  const BuyItemController::Stock* stock = BuyItemController::StockOf(codeItem);
  // Past this line a null `stock` can only mean the mystery box, which the code below relies on.
  if (price <= 0 || (!stock && codeItem != kMysteryBox)) return;
  const int lang = Modules::indexLanguage;
  if (static_cast<float>(Modules::totalCoin) < price) {
    showCoin::Show();
    Refuse(AllLanguages::shopNotEnough[lang]);
    return;
  }
  if (stock && *stock->count >= stock->maximum) {
    Refuse(AllLanguages::shopMaxNumber[lang]);
    return;
  }
  Pay();
  if (stock) {
    *stock->count += 1;
    stock->save();
    if (textNote) textNote->text = BuyItemController::TotalText(codeItem);
    return;
  }
  Modules::nextPageOpenBox = "ShopItems";
  PageMoves::Open(Modules::containShopItem, Modules::containOpenBox);
}

void ButtonBuyItem::Pay() {
  Modules::totalCoin -= static_cast<int>(price);
  ModulesSave::SaveCoin();
  if (textCoin) textCoin->text = std::to_string(Modules::totalCoin);
}

void ButtonBuyItem::Refuse(const std::string& text) {
  if (textNote) {
    textNote->text = text;
    textNote->color = colorNotCoin;
  }
  // A second refusal restarts the full second; otherwise the earlier call would wipe the new
  // message too soon.
  cancelCall("ReturnValueTotal");
  callLater("ReturnValueTotal", 1);
}

void ButtonBuyItem::ReturnValueTotal() {
  if (!textNote) return;
  textNote->text = BuyItemController::TotalText(codeItem);
  textNote->color = originColorNote;
}
