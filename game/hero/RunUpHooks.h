#pragma once
// What the hero reaches above the run library or in parts not built yet: the
// missions, the opponent race, the main screen's dialogs and panels, the
// advertising bridge. Filled where the main scene is built (GameHooks).
#include "engine/core/Hook.h"
#include "game/state/GameTypes.h"

class HeroController;

namespace RunUpHooks {

// The missions' and the challenge's progress shown on the run's display.
inline engine::Hook<void()> updateValueMissions{"Modules.UpdateValueMissions"};
inline engine::Hook<void()> updateValueChallenge{"Modules.UpdateValueChallenge"};
// The reward of a finished mission or challenge, shared with the missions'
// own screens: every kind (coins too), the stock caps and the reward panel.
inline engine::Hook<void(int kind, int amount)> bonusMissionsChallenge{"Modules.BonusMissionsChallenge"};

// The opponent race.
inline engine::Hook<void()> resetRoom{"NetworkMagnager.ResetRoom"};
inline engine::Hook<void()> cancelRoom{"NetworkMagnager.CancelRoom"};

// The main screen and the advertising bridge.
inline engine::Hook<void()> showMissionsChallenge{"PageMainGame.ShowMissionsChallenge"};
inline engine::Hook<void()> buttonStopRecord{"PageMainGame.ButtonStopRecord"};
inline engine::Hook<void()> adWin{"AdShow.AdWin"};

}  // namespace RunUpHooks
