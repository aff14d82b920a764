#pragma once
// Calls of the bridge into the screens above it, filled where the main
// scene is built (GameHooks).
#include <string>

#include "engine/core/Hook.h"

namespace BridgeUpHooks {

// The game's own toast and message box, for when no host shows them.
inline engine::Hook<void(const std::string& text)> ownToast{"Toast.Show"};
// The key and coin counters of the pages that show them, after a reward.
inline engine::Hook<void()> updateKeys{"PageMainGame.UpdateKeys"};
inline engine::Hook<void()> updateShopCoinKey{"PageShopItems.UpdateCoinKey"};

}  // namespace BridgeUpHooks
