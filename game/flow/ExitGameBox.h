#pragma once
// The exit confirmation; on the "oppo" store channel the quit goes out at
// once without asking.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class ExitGameBox : public engine::Component {
 public:
  TextRef textTitle, textNote, textQuit, textCancel;

  void ShowExitGameBox();
  void HideExitGameBox();
  void QuitGame();
  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;
};
