#pragma once
// One open room in the online dialog's list: a tap asks the dialog to join it.
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ButtonRoom : public engine::Component {
 public:
  std::string nameRoom = "Room1";
  ObjectRef networkManagerBox;

  void ClickButton();
  const engine::MethodTable* methods() const override;
};
