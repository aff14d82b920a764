#pragma once
// One row of the language list.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ButtonLanguage : public engine::Component {
 public:
  int indexLang = 0;
  ObjectRef listLanguageBox;

  void ClickButton();
  const engine::MethodTable* methods() const override;
};
