#pragma once

enum class FilterKind { None, LowPass, HighPass, BandPass };

// A state-variable filter (trapezoidal form): stable under fast cutoff
// sweeps, which most of the effects and plucks here rely on.
class SynthFilter {
 public:
  SynthFilter(FilterKind kind, float resonance);
  void setCutoff(float hertz);
  float process(float input);

 private:
  FilterKind kind_;
  float k_;
  float a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};
