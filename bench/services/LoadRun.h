#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Drives tramble-services the way many game clients at once would: record
// posts mixed with the rival and ranking lists and the daily offers, each
// connection kept open, every reply checked.
struct LoadOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    int connections = 16;
    double seconds = 10;
    int players = 20000;
    int postPercent = 40; // the rest: country lists, rankings, offers
    // 0: every connection sends its next request as soon as the last is
    // answered (the most the service can do). Otherwise requests go out on a
    // fixed schedule at this total rate, and each latency counts from when its
    // request was due, so a stalled server cannot hide its backlog.
    double rate = 0;
};

struct LoadResult {
    std::uint64_t requests = 0;
    std::uint64_t failures = 0;
    double seconds = 0;
    std::vector<double> latenciesMs; // sorted

    double Percentile(double p) const;
};

class LoadRun {
public:
    static LoadResult Run(const LoadOptions &options);
};
