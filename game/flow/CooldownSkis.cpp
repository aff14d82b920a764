/*
 * Turns the free-key dialog into the hoverboard offer by replacing only its captions and its video
 * request, with the rest of the flow left to CooldownKey.
 */
#include "game/flow/CooldownSkis.h"

#include "engine/ui/Text.h"
#include "game/flow/MainScreenHooks.h"
#include "game/localisation/AllLanguages.h"

const engine::MethodTable* CooldownSkis::methods() const {
  // It adds no names of its own; passing the parent's table keeps the inherited handlers reachable
  // by name.
  static const auto table = engine::MethodTable::of<CooldownSkis>({}, CooldownKey::methods());
  return &table;
}

void CooldownSkis::SayTitles() {
  const int i = Modules::indexLanguage;
  if (textButton) textButton->text = AllLanguages::menuApply2[i];
  if (textTitle) textTitle->text = AllLanguages::menuGetHoverboard[i];
  if (textInfo) textInfo->text = AllLanguages::menuNoteHoverboard[i];
}

bool CooldownSkis::RequestVideo(const std::function<void(bool)>& done) {
  return MainScreenHooks::testVideo("Skis", done);
}
