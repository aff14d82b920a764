// track_shots [--out DIR] [--seconds N]
// One screenshot per theme of the streamed track: the game through its
// loading screen into a run that starts in that theme, a bot steering for
// a few seconds, then the frame written as DIR/theme-<n>.png. The bonus
// theme is entered the way the bonus road enters it. Renders offscreen
// when there is no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TrackBot.h"
#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "game/content/track/TrackContent.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

namespace {

// Each pass pumps events, runs one frame and presents it, so callers count game time in frames:
// the step is fixed at 1/60, and 60 passes make one second.
void Frames(engine::Window& window, int count) {
  for (int i = 0; i < count; ++i) {
    window.pumpEvents();
    engine::Loop::runFrame(1.f / 60);
    window.present();
  }
}

// Sets the bonus state by hand, asks the track for the bonus scene and runs frames until
// startBonusRoad comes up, then puts the status back to play. Call it once the run has started,
// since it works on the current track.
void IntoBonusTheme(engine::Window& window) {
  TerrainController* track = TrackGame::Track();
  Modules::useBonus = true;
  Modules::statusGame = StatusGame::bonusEffect;
  Modules::runAffterDownBonus = true;
  track->SetBonusScene();
  // Gives up after 1200 frames, 20 seconds of game time, and carries on with whatever the track
  // shows by then.
  for (int i = 0; i < 60 * 20 && !Modules::startBonusRoad; ++i) Frames(window, 1);
  Modules::statusGame = StatusGame::play;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = ".";
  float seconds = 4;
  // An option that needs a value matches only when another argument follows, so a trailing --out
  // ends in the usage line and exit code 2.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--seconds" && i + 1 < argc)
      seconds = std::strtof(argv[++i], nullptr);
    else {
      std::fprintf(stderr, "usage: track_shots [--out DIR] [--seconds N]\n");
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  // SDL reads the driver name when video starts, so this has to come before the window is opened.
  // A driver already chosen is kept, except dummy, which is replaced below.
  if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (const char* d = std::getenv("SDL_VIDEODRIVER"); d && std::string(d) == "dummy")
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::setLogQuiet(true);
  engine::WindowOptions options;
  options.hidden = true;
  auto window = engine::Window::open(options);
  if (!window) {
    std::fprintf(stderr, "track_shots: no window to draw into\n");
    return 3;
  }
  const glm::ivec2 size = window->drawableSize();
  const auto& themes = TrackContent::Data().themes;
  int failures = 0;
  for (int theme = 0; theme < static_cast<int>(themes.size()); ++theme) {
    engine::SceneRenderer::install(window->backend());
    engine::Input::pushWindowResized(size.x, size.y);
    // A bonus theme begins in theme 0 and is entered through IntoBonusTheme once play has started.
    TrackContent::SetStartTheme(themes[theme].bonus ? 0 : theme);
    // Each theme has its own fixed seed, so theme 2 gets 20261225 on every invocation.
    TrackGame::StartWithLoading(20261223 + theme);
    Modules::gameGuide = "NO";
    engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
    // Loading gets at most 600 frames, 10 seconds of game time.
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Frames(*window, 1);
    if (themes[theme].bonus) IntoBonusTheme(*window);
    Frames(*window, static_cast<int>(seconds * 60));
    // The last frame is run without Frames so that the screenshot falls between drawing and
    // present; after a swap the back buffer's content is no longer guaranteed.
    window->pumpEvents();
    engine::Loop::runFrame(1.f / 60);
    const std::string path = out + "/theme-" + std::to_string(theme) + ".png";
    const bool ok = window->screenshot(path);
    window->present();
    std::printf("%s: %s%s\n", themes[theme].name.c_str(), path.c_str(), ok ? "" : " (not written)");
    failures += !ok;
    TrackGame::Stop();
  }
  engine::SceneRenderer::uninstall();
  return failures ? 1 : 0;
}
