#pragma once
// What the hero reaches above the run library or in parts not built yet: the
// power-ups, the opponent race, the main screen's dialogs and panels, the
// advertising bridge. Filled where the main scene is built (GameHooks).
#include <string>
#include <string_view>

#include "engine/core/Hook.h"
#include "game/state/GameTypes.h"

class HeroController;

namespace RunUpHooks {

// Power-ups: coins and keys are counted by the hero himself; everything else
// collected or bought takes effect here.
inline engine::Hook<void(HeroController&, TypeItems, float pointX, bool fromPanel)> runFunctionItem{
    "HeroController.RunFunctionItem"};
// Runs every frame; nothing flies yet.
inline engine::Hook<void(HeroController&)> runFlyBalloon{"HeroController.RunFlyBalloon"};
inline engine::Hook<void(HeroController&)> flyBalloon{"HeroController.FlyBalloon"};
inline engine::Hook<void(HeroController&)> destroyBalloon{"HeroController.DestroyBalloon"};
inline engine::Hook<void(HeroController&, int typeDown)> setDownBonusRoad{"HeroController.SetDownBonusRoad"};
inline engine::Hook<void(bool checkFall)> removeJumperItem{"HeroController.RemoveJumperItem"};
inline engine::Hook<void(bool checkFall)> removeRocketItem{"HeroController.RemoveRocketItem"};
inline engine::Hook<void(bool checkFall)> removeCableItem{"HeroController.RemoveCableItem"};

// True while an in-run item panel of this code is showing; with none built,
// nothing holds a flight up.
inline engine::Hook<bool(std::string_view codeItem)> hasItemPanel{"PanelShowUseItem.codeItemNow"};

// Mission and challenge tokens: counted by the missions above the run.
inline engine::Hook<void()> collectMission{"MissionsChallenge.CollectMission"};
inline engine::Hook<void(const std::string& letter, int index)> collectLetter{"MissionsChallenge.CollectLetter"};
// The opponent race.
inline engine::Hook<void()> resetRoom{"NetworkMagnager.ResetRoom"};
inline engine::Hook<void()> cancelRoom{"NetworkMagnager.CancelRoom"};

// The main screen and the advertising bridge.
inline engine::Hook<void()> showMissionsChallenge{"PageMainGame.ShowMissionsChallenge"};
inline engine::Hook<void()> buttonStopRecord{"PageMainGame.ButtonStopRecord"};
inline engine::Hook<void()> adWin{"AdShow.AdWin"};

}  // namespace RunUpHooks
