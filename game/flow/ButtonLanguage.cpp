/*
 * Sends its language index as text in a ChangeLanguage message to the list box, so the row does
 * not depend on the type that handles it.
 */
#include "game/flow/ButtonLanguage.h"

#include <string>

#include "engine/core/GameObject.h"

const engine::MethodTable* ButtonLanguage::methods() const {
  static const auto table = engine::MethodTable::of<ButtonLanguage>({{"ClickButton", &ButtonLanguage::ClickButton}});
  return &table;
}

void ButtonLanguage::ClickButton() {
  if (listLanguageBox) listLanguageBox->sendMessage("ChangeLanguage", std::to_string(indexLang));
}
