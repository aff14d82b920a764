/*
 * Gathers the timings of a run and boils them down to text at its end. Frame() adds each frame's
 * work and its distance from the frame before, SceneScale() adds to a list of its own, and Text()
 * reduces the lists with Quantile(). Boot times count in seconds from the process start, with -1
 * for a point not reached.
 */
#include "app/FrameReport.h"

#include <algorithm>
#include <cstdio>

void FrameReport::Frame(Clock::time_point begin, Clock::time_point shown, bool menu) {
  if (firstFrame_ < 0) firstFrame_ = seconds(shown);
  if (menu && firstMenuFrame_ < 0) firstMenuFrame_ = seconds(shown);
  workMs_.push_back(std::chrono::duration<double, std::milli>(shown - begin).count());
  // A default time point means no frame came before, so there is one interval fewer than there are
  // work times.
  if (lastShown_ != Clock::time_point{})
    intervalMs_.push_back(std::chrono::duration<double, std::milli>(shown - lastShown_).count());
  lastShown_ = shown;
}

// Takes a copy because nth_element reorders it; the recorded lists keep their order. The index is
// rounded to the nearest: four values at q = 0.5 give 3 * 0.5 + 0.5 = 2, the upper of the middle
// two.
double FrameReport::Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(q * (values.size() - 1) + 0.5));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[at];
}

std::string FrameReport::Text() const {
  std::string out;
  auto line = [&out](const char* name, double value, const char* unit) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s: %.3f %s\n", name, value, unit);
    out += buffer;
  };
  line("window_open", windowOpen_, "s");
  line("first_frame", firstFrame_, "s");
  if (firstMenuFrame_ >= 0) line("boot_to_menu", firstMenuFrame_, "s");
  line("frames", static_cast<double>(workMs_.size()), "frames");
  line("frame_work_median", Quantile(workMs_, 0.5), "ms");
  line("frame_work_p99", Quantile(workMs_, 0.99), "ms");
  if (!intervalMs_.empty()) {
    // A rate is 1000 over the interval in milliseconds: 20 ms gives 50 fps.
    line("fps_median", 1000.0 / Quantile(intervalMs_, 0.5), "fps");
    // The 1 % low: the rate of the slowest hundredth of the frames.
    line("fps_1pct_low", 1000.0 / Quantile(intervalMs_, 0.99), "fps");
  }
  if (!sceneScales_.empty()) {
    line("scene_scale_median", Quantile(sceneScales_, 0.5), "of full");
    line("scene_scale_lowest", *std::min_element(sceneScales_.begin(), sceneScales_.end()), "of full");
  }
  return out;
}
