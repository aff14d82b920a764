#pragma once
// The buy button of an upgrade row: one level more for the row's price,
// refused with a red message for a second when coins are short or the level
// is at its cap.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

class UpgradesController;

class ButtonUpgradesItem : public engine::Component {
 public:
  int codeItem = 0;
  ObjectRef progressBox;
  TextRef textCost;
  TextRef textNote;
  TextRef textCoin;
  engine::Color colorError{1, 0, 0, 1};
  engine::Color originColorNote{1, 1, 1, 1};
  // The row this button buys for (by default two levels above the button).
  engine::Ref<UpgradesController> row;

  void ButtonClick();
  void ShowError(const std::string& errorData);
  void ReturnValueTotal();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;

 private:
  UpgradesController* Row();
};
