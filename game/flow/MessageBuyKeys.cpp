#include "game/flow/MessageBuyKeys.h"

#include "engine/core/GameObject.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"
#include "game/state/LifecycleHooks.h"
#include "game/state/Modules.h"
#include "game/state/RevivePrice.h"

const engine::MethodTable* MessageBuyKeys::methods() const {
  static const auto table = engine::MethodTable::of<MessageBuyKeys>({
      {"StartShowMessage", &MessageBuyKeys::StartShowMessage},
      {"ButtonApply", &MessageBuyKeys::ButtonApply},
      {"ButtonCancel", &MessageBuyKeys::ButtonCancel},
  });
  return &table;
}

void MessageBuyKeys::StartShowMessage() {
  LifecycleHooks::adCom();
  PageMainGame* page = PageMainGame::Main();
  if (!page) return;
  page->UpdateNeedKeys(RevivePrice::Keys(Modules::timeSaveMe));
  page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
  // The answer may come after the dialog has gone; once it is closed (the
  // player gave up) a late success revives nobody.
  engine::Ref<MessageBuyKeys> self = this;
  BridgeHooks::ShowVideo("apply", gameObject(), [self](bool watched) {
    // An answer after the dialog has closed or the run has ended grants nothing.
    if (!self || !self->gameObject().activeInHierarchy() || Modules::statusGame != StatusGame::over) return;
    if (!watched) {
      BridgeHooks::toast(AllLanguages::no404[Modules::indexLanguage]);
      return;
    }
    Modules::HandleRebornWin();
    self->gameObject().setActive(false);
  });
}

void MessageBuyKeys::ButtonCancel() {
  Modules::HandleGameOver();
  gameObject().setActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}
