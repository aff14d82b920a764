#pragma once
// The save-me offer and the buy-keys dialog, built into the dialog layer of
// the main canvas: each a dimmed backdrop over the game with a panel that
// opens and closes through its animator. Reuses the objects "mesSaveMeBox"
// and "mesNotEnoughKey" under `dialogs` when they exist (else makes them),
// leaves both hidden and records them in the game-state record. The buy-keys
// counts are the texts "textNeedKeys" and "textTotalKeySave", which the main
// game controller writes; they are handed back for it with the dialog's
// way out.
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct SaveMeDialogRefs {
  engine::Ref<engine::Text> need, owned;
  engine::Ref<engine::Button> giveUp;
};

SaveMeDialogRefs BuildSaveMeDialogs(engine::GameObject& dialogs);
