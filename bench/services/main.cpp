/*
 * Reads the options, runs the load once and prints its figures, each prefixed with the label. Bad
 * arguments end with code 2 before any request is sent; otherwise the exit code tells whether the
 * run was free of failures.
 */
#include "LoadRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Entries that do not parse to a positive number are dropped: "8080,x,8081" gives 8080 and 8081.
// The result may be empty, which main checks.
std::vector<int> Ports(const std::string& list) {
  std::vector<int> ports;
  std::stringstream items(list);
  for (std::string item; std::getline(items, item, ',');)
    if (int port = std::atoi(item.c_str()); port > 0) ports.push_back(port);
  return ports;
}

void Line(const std::string& label, const char* name, double value, const char* unit, int decimals = 0) {
  // With label "run", name "p50", value 1.234 and two decimals this prints "run_p50: 1.23 ms".
  std::printf("%s_%s: %.*f %s\n", label.c_str(), name, decimals, value, unit);
}

}  // namespace

// tramble-services-load --port N[,N...] [--host H] [--connections C] [--seconds S] [--warm-up S]
//                       [--players P] [--post-percent X] [--rate R] [--label NAME]
// Prints `NAME_figure: value unit` lines; the ledger lines are what the
// database must hold afterwards.
int main(int argc, char** argv) {
  LoadOptions options;
  std::string label = "run";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--host")
      options.host = value;
    else if (name == "--port")
      options.ports = Ports(value);
    else if (name == "--connections")
      options.connections = std::max(1, std::atoi(value));
    else if (name == "--seconds")
      options.seconds = std::atof(value);
    else if (name == "--warm-up")
      options.warmUpSeconds = std::max(0.0, std::atof(value));
    else if (name == "--players")
      options.players = std::max(1, std::atoi(value));
    else if (name == "--post-percent")
      options.postPercent = std::clamp(std::atoi(value), 0, 90);
    else if (name == "--rate")
      options.rate = std::max(0.0, std::atof(value));
    else if (name == "--label")
      label = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", name.c_str());
      return 2;
    }
  }
  // The run picks ports by index modulo their count, so an empty list must not get that far.
  if (options.ports.empty()) {
    std::fprintf(stderr, "no port to load: --port N[,N...]\n");
    return 2;
  }
  LoadResult result = LoadRun::Run(options);
  // Only requests from the measured time are counted, so the warm-up does not raise the rate.
  double rate = result.seconds > 0 ? static_cast<double>(result.requests) / result.seconds : 0;
  Line(label, "req_per_s", rate, "req/s");
  Line(label, "p50", result.Percentile(50), "ms", 2);
  Line(label, "p99", result.Percentile(99), "ms", 2);
  // An empty vector has no last element to read, and a run may end with nothing measured.
  Line(label, "max", result.latenciesMs.empty() ? 0.0 : result.latenciesMs.back(), "ms", 2);
  // Where the time goes: a post waits for its commit, a list read does not.
  Line(label, "post_p50", LoadResult::Percentile(result.postLatenciesMs, 50), "ms", 2);
  Line(label, "post_p99", LoadResult::Percentile(result.postLatenciesMs, 99), "ms", 2);
  Line(label, "failures", static_cast<double>(result.failures), "requests");
  Line(label, "sent", static_cast<double>(result.sent), "requests");
  // The counts pass through double, which holds whole numbers exactly up to 2^53.
  Line(label, "posts_acknowledged", static_cast<double>(result.ledger.posts()), "posts");
  Line(label, "players_acknowledged", static_cast<double>(result.ledger.players()), "players");
  Line(label, "wins_acknowledged", static_cast<double>(result.ledger.winsSum()), "wins");
  Line(label, "best_sum_acknowledged", static_cast<double>(result.ledger.bestSum()), "points");
  // One failure, even in the warm-up, makes the run fail, and so does a run that measured nothing.
  return result.failures == 0 && result.requests > 0 ? 0 : 1;
}
