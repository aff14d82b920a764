#pragma once
// The results page's ranking comes from the score service client, which
// sits above the pages. Filled where the main scene is built (GameHooks).
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace ScoreListHooks {

// Posts the record and loads the ranking for the page; `loading` is hidden
// once rows arrive.
inline engine::Hook<void(engine::GameObject& page, engine::Ref<engine::GameObject> loading)> postScoreWorld{
    "PageAchievement.PostScoreWorld"};

}  // namespace ScoreListHooks
