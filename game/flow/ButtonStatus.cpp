/*
 * Switches a button between its usable and greyed-out looks. Both public calls go through one
 * routine, so the interactable flag and the colours change together.
 */
#include "game/flow/ButtonStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ButtonStatus::Enable() { Paint(true); }

void ButtonStatus::Disable() { Paint(false); }

void ButtonStatus::Paint(bool on) {
  if (auto* button = gameObject().getComponent<engine::Button>())
    button->setInteractable(on);
  else
    engine::log("ButtonStatus on '", gameObject().name(), "': no button to switch");
  if (myBackground) myBackground->color = on ? enableColorBackground : disableColorBackground;
  // Text and icon share this one colour, and either may be unset.
  const engine::Color ink = on ? enableColorText : disableColorText;
  if (myText) myText->color = ink;
  if (myIcon) myIcon->color = ink;
}
