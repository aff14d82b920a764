// physics_vs_reference [--boxes N] [--rounds R]
// Our physics and Bullet stepping the same track world (a track's worth of
// segments, barriers and coins, one hero body), each step with two rays
// from the hero and a sphere overlap around him, in one process and
// alternating 200 steps of each per round, so that both see the same
// machine. Prints each one's median time per step over the rounds, and the
// ratio, with the track scrolling and standing still.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BulletTrack.h"
#include "TrackScene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStepsPerRound = 200;
constexpr float kScrollPerStep = 0.6f;  // 30 units a second at 50 steps a second

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class Step>
double microsPerStep(Step&& step) {
  const auto begin = Clock::now();
  for (int i = 0; i < kStepsPerRound; ++i) step();
  return std::chrono::duration<double, std::micro>(Clock::now() - begin).count() / kStepsPerRound;
}

}  // namespace

int main(int argc, char** argv) {
  int boxes = 300, rounds = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--boxes" && i + 1 < argc)
      boxes = std::atoi(argv[++i]);
    else if (a == "--rounds" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: physics_vs_reference [--boxes N] [--rounds R]\n");
      return 2;
    }
  }
  engine::World::reset();
  engine::bench::TrackScene ours(boxes);
  bench::BulletTrack bullet(boxes);
  engine::Physics::simulate();
  bullet.step();
  long sink = 0;  // printed at the end, so no query is optimised away
  for (bool moving : {true, false}) {
    std::vector<double> oursTimes, bulletTimes;
    for (int r = 0; r < rounds; ++r) {
      oursTimes.push_back(microsPerStep([&] {
        if (moving) ours.scroll(kScrollPerStep);
        engine::Physics::simulate();
        const glm::vec3 from = ours.hero().transform().position() + glm::vec3(0, 1.5f, 0);
        sink += engine::Physics::raycast(from, {0, -1, 0}).has_value();
        sink += engine::Physics::raycast(from, {0, 1, 0}).has_value();
        sink += static_cast<int>(engine::Physics::overlapSphere(from, 14).size());
      }));
      bulletTimes.push_back(microsPerStep([&] {
        if (moving) bullet.scroll(kScrollPerStep);
        sink += bullet.step();
      }));
    }
    const char* world = moving ? "moving" : "still";
    const double o = median(oursTimes), b = median(bulletTimes);
    std::printf("physics_%s_ours: %.2f us\n", world, o);
    std::printf("physics_%s_bullet: %.2f us\n", world, b);
    std::printf("physics_%s_ratio: %.3f ours/bullet\n", world, o / b);
  }
  std::printf("physics_boxes: %d boxes\n", boxes);
  std::printf("physics_query_hits: %ld hits\n", sink);
  engine::World::reset();
  return 0;
}
