#include "game/bridge/AdShowIcon.h"

#include "engine/core/GameObject.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/AdShow.h"

// After the first layout, so the anchor's place on the screen is known.
void AdShowIcon::started() {
  AdAndroidMessage* receiver = AdAndroidMessage::Instance();
  const bool show = receiver && receiver->showAdIcon;
  if (!show) {
    gameObject().setActive(false);
    return;
  }
  AdShow::AdIcon(anchor ? *anchor : gameObject());
}
