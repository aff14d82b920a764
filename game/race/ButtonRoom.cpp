/*
 * Turns a tap on a room entry into a ButtonJoinSelect message carrying the room's name, sent to
 * the dialog that built the entry.
 */
#include "game/race/ButtonRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

const engine::MethodTable* ButtonRoom::methods() const {
  static const auto table = engine::MethodTable::of<ButtonRoom>({{"ClickButton", &ButtonRoom::ClickButton}});
  return &table;
}

void ButtonRoom::ClickButton() {
  if (engine::GameObject* box = networkManagerBox.get()) box->sendMessage("ButtonJoinSelect", nameRoom);
}
