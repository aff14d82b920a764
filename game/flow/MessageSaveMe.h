#pragma once
// The save-me offer after a crash: for three seconds the player may pay
// 2^(revives so far) keys to run on; a radial countdown shows the time
// left. Too few keys, or time up, and the buy-keys dialog takes over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class MessageSaveMe : public engine::Component {
 public:
  engine::Ref<engine::Image> iconCooldown;
  TextRef textKey;
  TextRef totalTextKey;
  int timeCooldown = 3;  // seconds
  bool mesShow = false;
  int totalTime = 0;  // physics steps
  int tunTime = 0;
  TextRef textSaveMe;

  void StartShowMessage();
  void ButtonSaveMeClick();
  // A tap beside the panel keeps the offer open.
  void PanelOutsideClick() {}

  // Shows the buy-keys dialog and starts it.
  static void OpenBuyKeys();

  const engine::MethodTable* methods() const override;

 protected:
  void step() override;
};
