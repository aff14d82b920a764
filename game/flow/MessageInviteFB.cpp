/*
 * Fills the invite dialog with its texts in the current set of translations, leaving the rest to
 * SmallDialog.
 */
#include "game/flow/MessageInviteFB.h"

#include "game/localisation/AllLanguages.h"

const engine::MethodTable* MessageInviteFB::methods() const {
  // Chaining the parent's table keeps SmallDialog's own handlers reachable by name.
  static const auto table =
      engine::MethodTable::of<MessageInviteFB>({{"StartShowMessage", &MessageInviteFB::StartShowMessage},
                                                {"ButtonInviteClick", &MessageInviteFB::ButtonInviteClick}},
                                               SmallDialog::methods());
  return &table;
}

void MessageInviteFB::StartShowMessage() {
  Say(AllLanguages::menuInvite, AllLanguages::menuNoteInvite, AllLanguages::menuButtonInvite);
}
