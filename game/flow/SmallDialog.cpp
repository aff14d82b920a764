/*
 * Say fills the labels in the current language, and both ways of closing, the button bound by
 * method name and the back key taken in frame, end in ButtonCloseClick.
 */
#include "game/flow/SmallDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/BridgeHooks.h"

const engine::MethodTable* SmallDialog::methods() const {
  static const auto table =
      engine::MethodTable::of<SmallDialog>({{"ButtonCloseClick", &SmallDialog::ButtonCloseClick}});
  return &table;
}

void SmallDialog::Say(const LanguageText& title, const LanguageText& note, const LanguageText& button) {
  const int i = Modules::indexLanguage;
  if (textTitle) textTitle->text = title[i];
  if (textNote) textNote->text = note[i];
  if (textButton) textButton->text = button[i];
}

void SmallDialog::ButtonCloseClick() {
  // Without an animator there is nothing to play the closing, so the object is switched off
  // directly; the sound and adHome follow either way.
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  BridgeHooks::adHome();
}

void SmallDialog::frame() {
  if (BackKey::Take()) ButtonCloseClick();
}
