// tramble: the game. With a display it opens a window; with --headless (or
// no display) it runs the same game at a fixed frame time and reports.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPlayer.h"
#include "app/DemoItem.h"
#include "app/FrameReport.h"
#include "app/FrameTrace.h"
#include "app/HeadlessDemo.h"
#include "app/HeadlessRun.h"
#include "app/HostPreview.h"
#include "app/RaceDemo.h"
#include "app/WindowRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/DesktopAdScreens.h"
#include "game/content/GameSettings.h"
#include "game/content/resources/GameResources.h"
#include "game/content/scenes/GameScenes.h"
#include "game/content/scenes/SceneRefs.h"
#include "game/hero/PowerUpTally.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/SaveSettings.h"

extern char** environ;

#ifndef TRAMBLE_APP_ID
#define TRAMBLE_APP_ID "org.tramble.Tramble"
#endif

namespace {

// As near the process start as the program can see (before main, after the
// libraries are loaded).
const auto processStart = std::chrono::steady_clock::now();

void defineAllSettings() {
  engine::platform::defineSettings();
  defineSaveSettings();
  DefineGameSettings();
  HostPreview::Define();
  DefineWindowSettings();
}

std::vector<std::string> environment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  return env;
}

void listSettings() {
  for (const auto& e : engine::Settings::all()) {
    std::string range = engine::Settings::rangeText(e);
    if (!range.empty()) range = "; " + range;
    std::printf("%s=%s    # %s%s [%s]\n", e.name.c_str(), e.value.c_str(), e.help.c_str(), range.c_str(),
                e.source.c_str());
  }
}

// A desktop matches a window to its menu entry, and so to its icon, by the
// window's class; SDL would take the binary's name.
void nameWindowsForTheDesktop() {
  setenv("SDL_VIDEO_X11_WMCLASS", TRAMBLE_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", TRAMBLE_APP_ID, 0);
}

bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions opt = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!opt.error.empty()) {
    std::fprintf(stderr, "tramble: %s\n%s", opt.error.c_str(), AppUsage());
    return 2;
  }
  if (opt.help) {
    std::printf("%s", AppUsage());
    return 0;
  }
  engine::setLogQuiet(opt.quiet);
  engine::setLogVerbose(opt.verbose);
  nameWindowsForTheDesktop();

  defineAllSettings();
  std::vector<std::string> warnings;
  std::string err = engine::Settings::load({engine::Settings::defaultFilePath(), environment(), opt.sets}, &warnings);
  for (const auto& w : warnings) engine::log(w);
  if (err.empty()) err = CheckGameSettingsAgainstContent();
  if (!err.empty()) {
    std::fprintf(stderr, "tramble: %s\n", err.c_str());
    return 2;
  }
  if (opt.listSettings) {
    listSettings();
    return 0;
  }
  ApplyGameSettings();
  if (std::string saveErr = SaveSettings::Apply(); !saveErr.empty()) {
    std::fprintf(stderr, "tramble: %s\n", saveErr.c_str());
    return 2;
  }
  // Before anything can show a text, and after the settings that may name the folder.
  AllLanguages::Load();
  const auto dataFolder = engine::platform::DataFolder::current();
  auto lock = engine::platform::DataFolderLock::acquire(dataFolder);
  if (lock.heldElsewhere()) {
    std::fprintf(stderr,
                 "tramble: the game is already running with the data folder %s; close that game first, "
                 "or give this one another folder with --data-dir\n",
                 dataFolder.c_str());
    return 1;
  }
  engine::platform::Platform::install(engine::platform::Platform::fromSettings());
  // No phone store around a desktop game: the game shows the host's screens itself.
  engine::platform::HostBridge::install(std::make_unique<engine::platform::DesktopHost>(
      AdAndroidMessage::objectName, std::make_unique<DesktopAdScreens>(),
      engine::platform::PlatformSettings::channelFile()));

  engine::Random::seed(opt.seedGiven ? opt.seed : 20261223);
  bool headless = (opt.headless || !displayAvailable()) && opt.screenshot.empty();
  if (!opt.headless && headless) engine::log("no display found; running headless");

  // The window and the loading screen come first; the sounds are made on
  // other threads meanwhile and the rest behind the loading screen.
  std::unique_ptr<engine::Window> window;
  if (!headless) {
    PrepareGameSoundBank();
    window = OpenGameWindow(!opt.screenshot.empty());
    if (!window && !opt.screenshot.empty()) {
      std::fprintf(stderr, "tramble: no window for the screenshot (no display and no offscreen driver)\n");
      return 3;
    }
    if (!window) {
      engine::log("no window could be opened; running headless");
      headless = true;
    }
  }
  FrameReport frameReport(processStart);
  if (window) frameReport.WindowOpen(std::chrono::steady_clock::now());
  engine::Application::setHeadless(headless);
  bool silent = headless || !opt.screenshot.empty();
  engine::Audio::open(silent ? engine::AudioBackend::Silent : engine::AudioBackend::Device);

  RegisterGameScenes();
  engine::SceneManager::loadScene(scenes::Loading);
  // No one sits at a headless run: it plays itself from run to run, or races.
  RaceDemo* race = opt.race.empty() ? nullptr : RaceDemo::Install(opt.race, opt.raceName);
  if (race) race->quitAtEnd = headless;
  // Without a window a race still sends its live view: the null backend
  // gives the capture the live camera's picture.
  engine::NullBackend raceBackend;
  if (race && headless) engine::SceneRenderer::install(raceBackend);
  if (headless && !race) HeadlessDemo::Install();
  HostPreview::InstallIfAsked();
  AutoPlayer* bot = nullptr;
  if (opt.autoplay) {
    engine::GameObject* o = engine::GameObject::create("AutoPlayer");
    engine::DontDestroyOnLoad(o);
    bot = o->addComponent<AutoPlayer>();
  }
  DemoItem::InstallFromSettings();

  int code = 0;
  if (window && !opt.screenshot.empty()) {
    code = RunScreenshot(*window, opt);
  } else if (window) {
    FrameTrace trace;
    if (!opt.frameTrace.empty()) trace.Install();
    code = RunWindow(*window, opt, opt.frameReport ? &frameReport : nullptr, opt.frameTrace.empty() ? nullptr : &trace);
    if (!opt.frameTrace.empty()) {
      trace.Uninstall();
      if (!trace.Write(opt.frameTrace)) engine::log("could not write the frame trace to " + opt.frameTrace);
    }
    if (opt.frameReport) std::printf("%s", frameReport.Text().c_str());
  } else {
    // A race ends the run itself; the default length only bounds a race that never comes.
    const float seconds = opt.seconds >= 0 ? opt.seconds : race ? 600.f : 30.f;
    int frames = opt.frames >= 0 ? opt.frames : static_cast<int>(seconds * 60.f + 0.5f);
    HeadlessReport report = RunHeadless(frames, processStart, 1.f / 60.f, race != nullptr);
    if (bot)
      report.extra = "  demo player:   " + std::to_string(bot->swipesMade) + " swipes, " +
                     std::to_string(bot->crashes) + " crashes\n";
    report.extra += "  took effect:   " + PowerUpTally::Summary() + "\n";
    if (race) report.extra += race->Report();
    std::printf("%s", report.text().c_str());
    if (opt.frameReport && report.menuWallSeconds >= 0)
      std::printf("boot_to_menu: %.3f s\nboot_to_menu_game_time: %.3f s\n", report.menuWallSeconds,
                  report.menuGameSeconds);
  }
  if (race && headless) engine::SceneRenderer::uninstall();
  CloseGameWindow(window);
  // Scene objects go before the process's statics they are registered with.
  engine::World::reset();
  engine::platform::HostBridge::install(nullptr);
  engine::platform::Platform::install(nullptr);
  return code;
}
