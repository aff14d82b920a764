#include "engine/render/SceneScale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Steps are kept on the grid so that repeated steps land on 0.9, 0.8, ...
float snapped(float scale) { return std::round(scale * 10.f) / 10.f; }

}  // namespace

float SceneScale::frame(double intervalMs, double targetFps) {
  const double seconds = std::max(0.0, intervalMs) / 1000.0;
  ++framesInWindow_;
  if (intervalMs > kLateShare * 1000.0 / std::max(1.0, targetFps)) ++lateInWindow_;
  onTimeS_ += seconds;
  if (sinceFinerS_ >= 0) {
    sinceFinerS_ += seconds;
    // The finer step held: the next one may come as soon as the first did.
    if (sinceFinerS_ > kTryJudgedWithinS) {
      sinceFinerS_ = -1;
      tryAfterS_ = kFirstTryAfterS;
    }
  }
  if (framesInWindow_ < kWindow) return scale_;
  const int late = lateInWindow_;
  framesInWindow_ = 0;
  lateInWindow_ = 0;
  if (late >= kLateToCoarsen) {
    onTimeS_ = 0;
    if (sinceFinerS_ >= 0) {
      // The last finer step was too much: wait longer before the next.
      tryAfterS_ = std::min(kLongestTryAfterS, tryAfterS_ * 2);
      sinceFinerS_ = -1;
    }
    scale_ = std::max(kCoarsest, snapped(scale_ - kStep));
    return scale_;
  }
  // A window with a late frame or two is not yet time to try finer.
  if (late > 0) onTimeS_ = 0;
  if (scale_ < kFinest && onTimeS_ >= tryAfterS_) {
    scale_ = std::min(kFinest, snapped(scale_ + kStep));
    onTimeS_ = 0;
    sinceFinerS_ = 0;
  }
  return scale_;
}

}  // namespace engine
