// headless_run [--seconds N] [--seed S] [--render] [--figures]
// Runs the game through its loading screen onto the streamed track, lets a
// bot steer the hero for N seconds of game time at 60 frames a second and
// reports the cost of each simulated frame and the memory. --render also
// draws every frame through the renderer's null backend. --figures prints
// `name: value unit` lines instead: the cost per frame over the whole run
// and over its last tenth (the late game at top speed), and the resident
// memory after 1, 10 and 30 minutes of game time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RunFigures.h"
#include "TrackBot.h"
#include "TrackGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SceneRenderer.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

int main(int argc, char** argv) {
  float seconds = 60;
  std::uint64_t seed = 20261223;
  bool render = false;
  bool lines = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc)
      seconds = std::strtof(argv[++i], nullptr);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--render")
      render = true;
    else if (a == "--figures")
      lines = true;
    else {
      std::fprintf(stderr, "usage: headless_run [--seconds N] [--seed S] [--render] [--figures]\n");
      return 2;
    }
  }
  engine::setLogQuiet(true);
  engine::NullBackend backend;
  if (render) engine::SceneRenderer::install(backend);
  TrackGame::StartWithLoading(seed);
  Modules::gameGuide = "NO";
  TrackBot* bot = engine::GameObject::create("TrackBot")->addComponent<TrackBot>();
  if (!TrackGame::RunUntilPlay()) {
    std::fprintf(stderr, "headless_run: the run never started\n");
    return 1;
  }
  RunFigures figures;
  const int frames = static_cast<int>(seconds * 60 + 0.5f);
  figures.Reserve(static_cast<std::size_t>(frames));
  auto objects = [] { return static_cast<std::size_t>(engine::World::current().objectCount()); };
  figures.MarkMemory("at the start", objects());
  for (int f = 1; f <= frames; ++f) {
    const auto begin = std::chrono::steady_clock::now();
    engine::Loop::runFrame(1.f / 60);
    const auto end = std::chrono::steady_clock::now();
    figures.AddFrame(std::chrono::duration<double, std::micro>(end - begin).count());
    if (f == 600) figures.MarkMemory("at 10 s", objects());
    for (int minute : {1, 10, 30})
      if (f == minute * 3600) figures.MarkMemory(std::to_string(minute) + "min", objects());
  }
  figures.MarkMemory("at " + std::to_string(static_cast<int>(seconds)) + " s", objects());
  if (lines) {
    std::printf("%s", figures.Lines(0.9).c_str());
    std::printf("frame_cost_scene_objects: %llu objects\n",
                static_cast<unsigned long long>(engine::World::current().objectCount()));
    std::printf("frame_cost_final_speed: %.3f game speed\n", Modules::speedGame);
    TrackGame::Stop();
    if (render) engine::SceneRenderer::uninstall();
    return 0;
  }
  std::printf("Tramble headless run on the streamed track (%s)\n",
              render ? "simulation and null render" : "simulation");
  std::printf("%s", figures.Report().c_str());
  std::printf("  run:           score %.0f, speed %.3f, crashes %d, lane changes %d, jumps %d, rolls %d\n",
              Modules::scorePlayer, Modules::speedGame, bot->crashes, bot->laneChanges, bot->jumps, bot->rolls);
  std::printf("  objects:       %llu\n", static_cast<unsigned long long>(engine::World::current().objectCount()));
  TrackGame::Stop();
  if (render) engine::SceneRenderer::uninstall();
  return 0;
}
