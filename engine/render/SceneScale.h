#pragma once
// How finely the 3D scene is drawn, following the frame rate the machine
// keeps. On a weak machine most of a frame is filling the scene's pixels, and
// that cost follows their number: while frames come late, the scene is drawn
// at a lower resolution and stretched over the screen (the interface stays
// sharp, drawn over it at full size); once they are on time again for a
// while, a finer step is tried, and if that one is too much, the next try
// waits longer. A pure step: frame intervals in, the scale out.
namespace engine {

class SceneScale {
 public:
  static constexpr float kFinest = 1.f;
  static constexpr float kCoarsest = 0.6f;
  static constexpr float kStep = 0.1f;
  // A frame counts as late past this share of the frame the game aims at
  // (at 60 fps: 20.8 ms against 16.7; the slack keeps timer jitter and a
  // 50 Hz display's frames from counting).
  static constexpr double kLateShare = 1.25;
  // Decisions are taken over this many frames, and a coarser step is taken
  // when at least this many of them were late.
  static constexpr int kWindow = 30;
  static constexpr int kLateToCoarsen = 3;
  // On time this long before a finer step is tried; doubled (up to the
  // longest) each time a try has to be taken back soon after.
  static constexpr double kFirstTryAfterS = 4.0;
  static constexpr double kLongestTryAfterS = 64.0;
  // A coarser step this soon after a finer one takes that try back.
  static constexpr double kTryJudgedWithinS = 2.0;

  float scale() const { return scale_; }

  // One frame shown `intervalMs` after the one before, the game aiming at
  // `targetFps`; the scale for the next.
  float frame(double intervalMs, double targetFps = 60);

 private:
  float scale_ = kFinest;
  int framesInWindow_ = 0;
  int lateInWindow_ = 0;
  double onTimeS_ = 0;       // since the last late window or change
  double sinceFinerS_ = -1;  // since the last finer step, while it is judged
  double tryAfterS_ = kFirstTryAfterS;
};

}  // namespace engine
