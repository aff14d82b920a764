#pragma once
// What the main screen reaches that is not built yet: the mission dialogs,
// the in-run item buttons, the rival's avatar, the hoverboard model on the
// hero, the pause dialog. Filled where the main scene is built (GameHooks).
#include <functional>
#include <string>

#include "engine/core/Hook.h"

class HeroController;

namespace MainScreenHooks {

inline engine::Hook<void()> showMissionDialogs{"MissionsController.StartShowMessage"};
inline engine::Hook<void()> createButtonItemBuys{"PageMainGame.CreateButtonItemBuys"};
inline engine::Hook<void()> checkAvatarEnemy{"PageMainGame.CheckAvatarEnemy"};
inline engine::Hook<void()> pauseGame{"PageMainGame.ButtonPauseGameClick"};

// The pages and dialogs the menu opens that other parts build.
inline engine::Hook<void()> openHeroPage{"PageConstructHero.CallStart"};
inline engine::Hook<void()> openShopPage{"PageShopItems.CallStart"};
inline engine::Hook<void()> missionsLanguage{"MissionsController.UpdateLanguage"};
inline engine::Hook<void()> challengeLanguage{"ChallengeController.UpdateLanguage"};
inline engine::Hook<void()> openNetwork{"MessageNetwork.StartShowMessage"};
// Other pages' captions, refreshed when the language changes.
inline engine::Hook<void()> pagesChangeLanguage{"PageShopItems.ChangeAllLanguage"};
// The advertising bridge's moments and requests.
inline engine::Hook<void()> adPause{"AdShow.AdPause"};
inline engine::Hook<void()> adQuit{"AdShow.AdQuit"};
// The store channel's name ("oppo" quits without asking); empty: none.
inline engine::Hook<std::string()> channelName{"AdShow.ChannelInfo"};
// The bridge's test variant of the rewarded video, for the free hoverboard.
inline engine::Hook<bool(const std::string& parameter, const std::function<void(bool)>& done)> testVideo{
    "AdvertisingSystem.TestVideo"};

}  // namespace MainScreenHooks
