#pragma once
// Frame figures of a windowed run, printed as `name: value unit` lines when
// it ends (--frame-report): the boot (process start to the window, to the
// first frame shown and to the first frame of the menu), then the work of
// each frame (events, update, draw, present; not the pacer's sleep) and the
// time between frames shown, as fps.
#include <chrono>
#include <string>
#include <vector>

class FrameReport {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FrameReport(Clock::time_point processStart) : start_(processStart) {}

  void WindowOpen(Clock::time_point at) { windowOpen_ = seconds(at); }
  // One frame: its work began at `begin`, it was shown at `shown`; `menu`
  // when the interactive menu was on screen in it.
  void Frame(Clock::time_point begin, Clock::time_point shown, bool menu);
  // The resolution share the scene was drawn at in the frame just reported.
  void SceneScale(float scale) { sceneScales_.push_back(scale); }
  std::string Text() const;

 private:
  double seconds(Clock::time_point t) const { return std::chrono::duration<double>(t - start_).count(); }
  static double Quantile(std::vector<double> values, double q);

  Clock::time_point start_;
  double windowOpen_ = -1, firstFrame_ = -1, firstMenuFrame_ = -1;
  Clock::time_point lastShown_{};
  std::vector<double> workMs_, intervalMs_, sceneScales_;
};
