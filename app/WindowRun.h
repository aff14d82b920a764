#pragma once
#include <memory>
#include <string>

struct AppOptions;
class FrameReport;
class FrameTrace;
namespace engine {
class Window;
}

// The game's window, opened first thing so that the loading screen shows at
// once. `forScreenshot` opens it hidden, through SDL's offscreen driver when
// there is no display. Null (with a log line) when there is no window.
std::unique_ptr<engine::Window> OpenGameWindow(bool forScreenshot);
// The window's own settings (the scene's resolution share).
void DefineWindowSettings();
// Plays in the window until it is closed, or for --seconds when given.
// `report`, when given, takes each frame's times; `trace` their parts.
int RunWindow(engine::Window& window, const AppOptions& options, FrameReport* report, FrameTrace* trace = nullptr);
// Renders frame N (default 30) to a PNG and returns the exit code.
int RunScreenshot(engine::Window& window, const AppOptions& options);
// Lets the window go before the process's statics it draws from.
void CloseGameWindow(std::unique_ptr<engine::Window>& window);
