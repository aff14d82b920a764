#pragma once
// What the rate, share and invite dialogs share: a title, a note and one
// button, opened with "TriOpen", closed with "TriClose" (with the button
// sound and the home notice) or with the back key.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class LanguageText;

class SmallDialog : public engine::Component {
 public:
  TextRef textTitle, textNote, textButton;

  void ButtonCloseClick();
  const engine::MethodTable* methods() const override;

 protected:
  void Say(const LanguageText& title, const LanguageText& note, const LanguageText& button);
  void frame() override;
};
