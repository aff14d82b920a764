#pragma once
// What the track reaches above the run library: the advertising bridge's
// end-of-loading moment. Filled where the main scene is built (GameHooks).
#include "engine/core/Hook.h"

namespace TrackUpHooks {

inline engine::Hook<void()> adLoadEnd{"AdShow.AdLoadEnd"};

}  // namespace TrackUpHooks
