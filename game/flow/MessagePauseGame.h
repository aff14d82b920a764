#pragma once
// The pause dialog: game time stops while it shows; resume goes through the
// countdown, home banks the run's coins and goes back to the menu.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class MessagePauseGame : public engine::Component {
 public:
  ObjectRef countTimeResume;  // the countdown (MessageTimeCount)
  ObjectRef effectCount;      // the countdown's counter template
  ObjectRef butShareVideo;
  TextRef textSetting, textGoHome, textButUpVideo;
  // Extra captions of this dialog's layout: its title and resume button.
  TextRef textTitle, textResume;

  void ShowMessageBox();
  void UpdateLanguages();
  void ButtonCloseClick();
  void ButtonHomeClick();
  void ButtonSettingClick();
  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  void FireTrigger(const char* trigger);
};
