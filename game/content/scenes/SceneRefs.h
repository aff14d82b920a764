#pragma once
// Names of the objects the scenes are built from. Other code finds them by
// these names, so they are defined once here.
namespace scenes {
inline constexpr const char* Loading = "Loading";
inline constexpr const char* MainGame = "MainGame";
}  // namespace scenes
