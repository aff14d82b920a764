/*
 * Gathers the cost of each frame in microseconds and memory readings at named moments, then prints
 * them in two forms. Reserve comes before the run, MarkMemory during it, and Lines or Report at
 * the end. Lines writes one keyed figure per line, Report a summary to read.
 */
#include "RunFigures.h"

#include <malloc.h>
#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

namespace {

// The value is in kB: stol skips the blanks after the name and stops at the unit. Gives -1 when no
// line starts with the name.
long StatusField(const char* name) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(name, 0) == 0) return std::stol(line.substr(std::string(name).size()));
  return -1;
}

}  // namespace

long RunFigures::ResidentKb() { return StatusField("VmRSS:"); }
long RunFigures::PeakKb() { return StatusField("VmHWM:"); }

std::size_t RunFigures::HeapInUse() { return mallinfo2().uordblks; }

void RunFigures::Reserve(std::size_t frames) {
  // Writing zeros touches the memory, and clear keeps the capacity, so storing up to this many
  // samples neither allocates nor faults in new pages during the run.
  frames_.assign(frames, 0.0);
  frames_.clear();
}

void RunFigures::MarkMemory(const std::string& when, std::size_t sceneObjects) {
  memory_.push_back({when, ResidentKb(), HeapInUse(), sceneObjects});
}

double RunFigures::Quantile(double q) const { return Quantile(frames_, q); }

// Takes a copy, so sorting leaves frames_ in time order, which the late figures in Lines depend
// on.
double RunFigures::Quantile(std::vector<double> sorted, double q) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  // No interpolation: of 4 samples, q 0.5 takes index 2, and q 1 gives 4, capped to 3, the
  // maximum.
  const std::size_t i = std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())));
  return sorted[i];
}

std::string RunFigures::Lines(double lateFrom) const {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(1);
  // lateFrom is a share from 0 to 1: 0.75 of 1000 frames leaves the last 250.
  const std::vector<double> late(frames_.begin() + static_cast<std::ptrdiff_t>(lateFrom * frames_.size()),
                                 frames_.end());
  o << "frame_cost_frames: " << frames_.size() << " frames\n"
    << "frame_cost_median: " << Quantile(0.5) << " us\n"
    << "frame_cost_p99: " << Quantile(0.99) << " us\n"
    << "frame_cost_late_median: " << Quantile(late, 0.5) << " us\n"
    << "frame_cost_late_p99: " << Quantile(late, 0.99) << " us\n";
  for (const Mark& m : memory_) {
    // The name becomes part of a key, so marks with a space appear only in Report.
    if (m.when.find(' ') != std::string::npos) continue;
    o << "frame_cost_rss_" << m.when << ": " << m.residentKb / 1024.0 << " MiB\n";
    o << "frame_cost_heap_" << m.when << ": " << m.heapBytes / 1048576.0 << " MiB\n";
    o << "frame_cost_objects_" << m.when << ": " << m.objects << " objects\n";
  }
  return o.str();
}

std::string RunFigures::Report() const {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(1);
  const double mean = frames_.empty() ? 0 : std::accumulate(frames_.begin(), frames_.end(), 0.0) / frames_.size();
  o << "  frames:        " << frames_.size() << "\n"
    << "  per frame:     median " << Quantile(0.5) << " us, p99 " << Quantile(0.99) << " us, max " << Quantile(1.0)
    << " us, mean " << mean << " us\n";
  for (const Mark& m : memory_)
    o << "  memory " << m.when << ": " << m.residentKb / 1024.0 << " MiB resident, " << m.heapBytes / 1048576.0
      << " MiB heap, " << m.objects << " objects\n";
  o << "  peak memory:   " << PeakKb() / 1024.0 << " MiB\n";
  return o.str();
}
