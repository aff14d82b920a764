/*
 * Shows the rating request and handles its button, which opens the store address, saves that the
 * player pressed it, and closes the dialog.
 */
#include "game/flow/MessageRate.h"

#include "engine/platform/Platform.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"

const engine::MethodTable* MessageRate::methods() const {
  static const auto table = engine::MethodTable::of<MessageRate>(
      {{"StartShowMessage", &MessageRate::StartShowMessage}, {"ButtonRateClick", &MessageRate::ButtonRateClick}},
      SmallDialog::methods());
  return &table;
}

void MessageRate::StartShowMessage() {
  Say(AllLanguages::menuRate, AllLanguages::menuNoteRate, AllLanguages::menuButtonRate);
}

void MessageRate::ButtonRateClick() {
  const std::string url = Modules::linkChange + Modules::linkStoreGame;
  // The address is joined from two parts. An empty result, or one that starts with "?" and so has
  // nothing before its query, is not opened.
  if (!url.empty() && url.rfind("?", 0) != 0) engine::platform::Platform::current().device().openUrl(url);
  Modules::clickRate = 1;
  ModulesSave::SaveRateGame();
  ButtonCloseClick();
}
