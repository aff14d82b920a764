#pragma once
// What a headless run measured: the cost of each simulated frame and the
// memory of the process along the way.
#include <string>
#include <vector>

class RunFigures {
 public:
  // Takes the room for this many frames now, so the record itself does not
  // show as the process growing along the run.
  void Reserve(std::size_t frames);
  void AddFrame(double micros) { frames_.push_back(micros); }
  // The resident memory, the heap in use and the scene's objects now.
  void MarkMemory(const std::string& when, std::size_t sceneObjects);
  // Resident and peak resident memory of this process, in kilobytes.
  static long ResidentKb();
  static long PeakKb();
  // Bytes the allocator has handed out and not had back.
  static std::size_t HeapInUse();
  std::string Report() const;
  // `name: value unit` lines: median and p99 of the whole run and of the
  // frames after `lateFrom` (a fraction of the run), and each memory mark
  // whose name has no spaces.
  std::string Lines(double lateFrom) const;

 private:
  double Quantile(double q) const;
  static double Quantile(std::vector<double> values, double q);
  std::vector<double> frames_;
  struct Mark {
    std::string when;
    long residentKb;
    std::size_t heapBytes;
    std::size_t objects;
  };
  std::vector<Mark> memory_;
};
