#pragma once
// The advertising bridge to the host application sits above the pages that
// call it. Filled where the main scene is built (GameHooks); until the bridge
// exists the advertising moments do nothing and say so once.
#include <functional>
#include <string>

#include "engine/core/Hook.h"

namespace engine {
class GameObject;
}

namespace BridgeHooks {

inline engine::Hook<void()> adLoad{"AdShow.AdLoad"};
inline engine::Hook<void()> adHome{"AdShow.AdHome"};

// Asks for a rewarded video; `done` hears whether it was watched to the end.
// True when the request went out: an empty hook means no video.
inline engine::Hook<bool(const std::string& parameter, const std::function<void(bool)>& done)> video{
    "AdvertisingSystem.Video"};
// The same through the host's test variant ("TestADShowVideo").
inline engine::Hook<bool(const std::string& parameter, const std::function<void(bool)>& done)> testVideo{
    "AdvertisingSystem.TestVideo"};
// A short message over everything, gone by itself.
inline engine::Hook<void(const std::string& text)> toast{"AdvertisingSystem.Toast"};
// A message box the player closes.
inline engine::Hook<void(const std::string& text)> alert{"AdvertisingSystem.Alert"};

// A rewarded video, answered "not watched" at once when nobody can show one.
void ShowVideo(const std::string& parameter, const std::function<void(bool)>& done);
// The same for a screen that asks: an answer that comes once `screen` is
// hidden or gone (the player cancelled, the page was left) is dropped, so a
// late success grants nothing to a screen that no longer offers it.
void ShowVideo(const std::string& parameter, const engine::GameObject& screen, const std::function<void(bool)>& done);
void ShowTestVideo(const std::string& parameter, const engine::GameObject& screen,
                   const std::function<void(bool)>& done);
// `done` wrapped so that it is heard only while `screen` is shown.
std::function<void(bool)> WhileShown(const engine::GameObject& screen, std::function<void(bool)> done);

}  // namespace BridgeHooks
