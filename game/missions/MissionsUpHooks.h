#pragma once
// What the missions reach above themselves: the in-run item buttons that
// show a rewarded head start or score booster. Filled where the main scene
// is built.
#include "engine/core/Hook.h"

namespace MissionsUpHooks {

inline engine::Hook<void()> reCreateButtonItemBuys{"PageMainGame.ReCreateButtonItemBuys"};

}  // namespace MissionsUpHooks
