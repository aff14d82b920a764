/*
 * Holds process-wide pacing, quit and headless settings in plain variables without locking. quit()
 * only raises a flag, which callers must poll and which stays set until resetQuit().
 */
#include "engine/core/Application.h"

namespace engine {
namespace {
int fps = 60;
bool vsync = true;
bool quitting = false;
bool noWindow = true;
}  // namespace

int Application::targetFrameRate() { return fps; }
void Application::setTargetFrameRate(int f) { fps = f; }
bool Application::vSync() { return vsync; }
void Application::setVSync(bool on) { vsync = on; }
void Application::quit() { quitting = true; }
bool Application::quitRequested() { return quitting; }
void Application::resetQuit() { quitting = false; }
bool Application::headless() { return noWindow; }
void Application::setHeadless(bool on) { noWindow = on; }

}  // namespace engine
