/*
 * Stamps the clock at points within a frame and turns the stamps into one row per frame. The
 * caller marks FrameBegin(), EventsDone(), UpdateDone() and Shown() in that order, while two
 * systems added by Install() stamp both ends of the render stage. Rows stay in memory until
 * Write() puts them out, so no file work disturbs the timings.
 */
#include "app/FrameTrace.h"

#include <cstdio>

#include "engine/core/Loop.h"
#include "engine/render/SceneRenderer.h"

namespace {
constexpr const char* kBeginKey = "FrameTrace.renderBegin";
constexpr const char* kEndKey = "FrameTrace.renderEnd";
// Outside every order the engine's own render systems use.
constexpr int kFirst = -1000000;
constexpr int kLast = 1000000;
}  // namespace

// Both systems capture `this`, so Uninstall() must run before the object goes away. It finds them
// by the same two keys.
void FrameTrace::Install() {
  engine::Loop::addSystem(
      engine::Stage::Render, kBeginKey, [this] { renderBegin_ = Clock::now(); }, kFirst);
  engine::Loop::addSystem(
      engine::Stage::Render, kEndKey, [this] { renderEnd_ = Clock::now(); }, kLast);
}

void FrameTrace::Uninstall() {
  engine::Loop::removeSystem(kBeginKey);
  engine::Loop::removeSystem(kEndKey);
}

double FrameTrace::Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void FrameTrace::Shown(int physicsSteps, bool running) {
  const auto shown = Clock::now();
  // A frame whose render stage did not run (no scene yet) counts as all logic.
  bool rendered = renderBegin_ >= events_ && renderEnd_ >= renderBegin_;
  auto renderBegin = rendered ? renderBegin_ : update_;
  auto renderEnd = rendered ? renderEnd_ : update_;
  // The five spans from events to present join end to end and add up to the whole frame. Without
  // rendering, events done at 2 ms and update done at 10 ms give logic 8, render 0 and after 0.
  // The values must keep the order of Row's fields.
  rows_.push_back({Ms(start_, begin_), Ms(begin_, events_), Ms(events_, renderBegin), Ms(renderBegin, renderEnd),
                   Ms(renderEnd, update_), Ms(update_, shown),
                   lastShown_ == Clock::time_point{} ? 0.0 : Ms(lastShown_, shown), physicsSteps, running,
                   engine::SceneRenderer::lastDrawCalls(), engine::SceneRenderer::lastInstances()});
  lastShown_ = shown;
}

bool FrameTrace::Write(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::fprintf(file,
               "frame\tat_s\tevents_ms\tlogic_ms\trender_ms\tafter_ms\tpresent_ms\tinterval_ms\tsteps\trunning\tdraw_"
               "calls\tinstances\n");
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    std::fprintf(file, "%zu\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%zu\t%zu\n", i, r.at / 1000.0, r.events,
                 r.logic, r.render, r.after, r.present, r.interval, r.steps, r.running ? 1 : 0, r.drawCalls,
                 r.instances);
  }
  // Buffered text may reach the disk only on closing, so a failed write can first show here.
  return std::fclose(file) == 0;
}
