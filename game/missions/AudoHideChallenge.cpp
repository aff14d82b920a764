/*
 * Shows its object and hides it again through a delayed call made by name, which is looked up in
 * the component's method table.
 */
#include "game/missions/AudoHideChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

// The name here must match the string that `ShowFor` passes to `callLater` and `cancelCall`. The
// table is static, so it is built once and shared by all instances.
const engine::MethodTable* AudoHideChallenge::methods() const {
  static const auto table = engine::MethodTable::of<AudoHideChallenge>({{"Hide", &AudoHideChallenge::Hide}});
  return &table;
}

void AudoHideChallenge::ShowFor(float seconds) {
  gameObject().setActive(true);
  // Drops a pending hide first. Shown for 2 seconds at time 0 and again at 1.5, the object hides
  // at 3.5; without this the first call would still hide it at 2.
  cancelCall("Hide");
  callLater("Hide", seconds);
}

void AudoHideChallenge::Hide() { gameObject().setActive(false); }
