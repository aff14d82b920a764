/*
 * Buys one upgrade level per click, using the price held by the row's UpgradesController.
 * ButtonClick reloads the row, checks coins and then the cap, and only then changes and saves the
 * coins and the level. ShowError swaps the progress box for a message, and ReturnValueTotal swaps
 * them back.
 */
#include "game/progression/ButtonUpgradesItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/PageMoves.h"
#include "game/progression/UpgradesController.h"
#include "game/progression/showCoin.h"

const engine::MethodTable* ButtonUpgradesItem::methods() const {
  static const auto table = engine::MethodTable::of<ButtonUpgradesItem>({
      {"ButtonClick", &ButtonUpgradesItem::ButtonClick},
      {"ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal},
  });
  return &table;
}

void ButtonUpgradesItem::started() {
  if (textNote) originColorNote = textNote->color;
}

// Without a set `row`, the grandparent object is searched; the result is null when the button sits
// too high or the component is not there, and ButtonClick then does nothing.
UpgradesController* ButtonUpgradesItem::Row() {
  if (row) return row.get();
  engine::Transform* up = transform().parent();
  if (up) up = up->parent();
  return up ? up->gameObject().getComponent<UpgradesController>() : nullptr;
}

void ButtonUpgradesItem::ButtonClick() {
  PageMoves::ButtonSound();
  UpgradesController* owner = Row();
  int* level = UpgradesController::Level(codeItem);
  if (!owner || !level) return;
  owner->LoadDataNow();  // the price of the level held now, whatever the label says
  const float price = owner->price;
  if (price <= 0) return;
  // Coins are checked before the cap, so a player short of coins at the top level reads the coin
  // message.
  if (static_cast<float>(Modules::totalCoin) < price) {
    ShowError(AllLanguages::shopNotEnough[Modules::indexLanguage]);
    return;
  }
  if (*level >= Modules::maxLevelItem) {
    ShowError(AllLanguages::shopMaxLevel[Modules::indexLanguage]);
    return;
  }
  *level += 1;
  Modules::totalCoin -= static_cast<int>(price);
  ModulesSave::SaveCoin();
  if (textCoin) textCoin->text = std::to_string(Modules::totalCoin);
  UpgradesController::SaveLevel(codeItem);
  // Reloads the row for the level just bought, so it no longer holds the price that was paid.
  owner->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
  showCoin::Show();
  if (progressBox) progressBox->setActive(false);
  if (textNote) {
    textNote->gameObject().setActive(true);
    textNote->text = errorData;
    textNote->color = colorError;
  }
  // Drops the pending restore, so a repeated error stays for its own full second.
  cancelCall("ReturnValueTotal");
  callLater("ReturnValueTotal", 1);
}

void ButtonUpgradesItem::ReturnValueTotal() {
  if (progressBox) progressBox->setActive(true);
  if (!textNote) return;
  textNote->text.clear();
  textNote->color = originColorNote;
  textNote->gameObject().setActive(false);
}
