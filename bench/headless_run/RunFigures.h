#pragma once
// What a headless run measured: the cost of each simulated frame and the
// memory of the process along the way.
#include <string>
#include <vector>

class RunFigures {
 public:
  void AddFrame(double micros) { frames_.push_back(micros); }
  void MarkMemory(const std::string& when);
  // Resident and peak resident memory of this process, in kilobytes.
  static long ResidentKb();
  static long PeakKb();
  std::string Report() const;
  // `name: value unit` lines: median and p99 of the whole run and of the
  // frames after `lateFrom` (a fraction of the run), and each memory mark
  // whose name has no spaces.
  std::string Lines(double lateFrom) const;

 private:
  double Quantile(double q) const;
  static double Quantile(std::vector<double> values, double q);
  std::vector<double> frames_;
  std::vector<std::pair<std::string, long>> memory_;
};
