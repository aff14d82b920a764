/*
 * Hands the share offer's three captions to SmallDialog::Say and registers its two handlers by
 * name, passing SmallDialog's own method table along with them.
 */
#include "game/flow/MessageShareFB.h"

#include "game/localisation/AllLanguages.h"

const engine::MethodTable* MessageShareFB::methods() const {
  static const auto table =
      engine::MethodTable::of<MessageShareFB>({{"StartShowMessage", &MessageShareFB::StartShowMessage},
                                               {"ButtonShareClick", &MessageShareFB::ButtonShareClick}},
                                              SmallDialog::methods());
  return &table;
}

void MessageShareFB::StartShowMessage() {
  Say(AllLanguages::menuShare, AllLanguages::menuNoteShare, AllLanguages::menuButtonShare);
}
