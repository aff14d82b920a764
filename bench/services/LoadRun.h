#pragma once

#include "PostLedger.h"

#include <cstdint>
#include <string>
#include <vector>

// Drives tramble-services the way many game clients at once would: record
// posts mixed with the rival and ranking lists and the daily offers, each
// connection kept open, every reply checked.
struct LoadOptions {
  std::string host = "127.0.0.1";
  // Connections are dealt round the ports in turn: several instances of the
  // service on one database get an even share of the same load.
  std::vector<int> ports{8080};
  int connections = 16;
  double seconds = 10;
  // Sent before the measured time (tables filled, connections warm); its
  // posts are acknowledged and checked like the others but not timed.
  double warmUpSeconds = 0;
  int players = 20000;
  int postPercent = 40;  // the rest: country lists, rankings, offers
  // 0: every connection sends its next request as soon as the last is
  // answered (the most the service can do). Otherwise requests go out on a
  // fixed schedule at this total rate, and each latency counts from when its
  // request was due, so a stalled server cannot hide its backlog.
  double rate = 0;
};

struct LoadResult {
  std::uint64_t requests = 0;  // in the measured time
  std::uint64_t failures = 0;  // warm-up included: no reply, an error status, or a post not done
  double seconds = 0;
  std::vector<double> latenciesMs;      // sorted
  std::vector<double> postLatenciesMs;  // the posts' alone, sorted
  std::uint64_t sent = 0;               // every request, warm-up included
  PostLedger ledger;

  double Percentile(double p) const;
  static double Percentile(const std::vector<double>& sorted, double p);
};

class LoadRun {
 public:
  static LoadResult Run(const LoadOptions& options);
};
