#pragma once
// What the main screen reaches that is not built yet: the mission dialogs,
// the in-run item buttons, the rival's avatar, the hoverboard model on the
// hero, the pause dialog. Filled where the main scene is built (GameHooks).
#include "engine/core/Hook.h"

class HeroController;

namespace MainScreenHooks {

inline engine::Hook<void()> showMissionDialogs{"MissionsController.StartShowMessage"};
inline engine::Hook<void()> createButtonItemBuys{"PageMainGame.CreateButtonItemBuys"};
inline engine::Hook<void()> checkAvatarEnemy{"PageMainGame.CheckAvatarEnemy"};
inline engine::Hook<void(HeroController&)> attachSkis{"SkisController.AttachSkis"};
inline engine::Hook<void()> pauseGame{"PageMainGame.ButtonPauseGameClick"};

}  // namespace MainScreenHooks
