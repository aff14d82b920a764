/*
 * Runs one thread per connection, each with its own client, random generator and tallies, so
 * nothing is locked while requests are in flight. Every thread picks a request, waits for its slot
 * when a rate is set, sends it and times it until the shared end time. The tallies are merged and
 * the latencies sorted only after all threads have been joined. Requests started before the
 * warm-up is over are sent and counted but leave no latency.
 */
#include "LoadRun.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const char* countries[] = {"FR", "DE", "US", "RU", "CN", "JP", "ES", "IT", "TR", "Null"};

struct Worker {
  std::vector<double> latencies;
  std::vector<double> postLatencies;
  std::uint64_t failures = 0;
  std::uint64_t sent = 0;
  PostLedger ledger;
};

struct Post {
  std::string player;
  std::int64_t score = 0;
  std::int64_t win = 0;
};

// One request of the mix; a post is entered in the ledger only once the
// service has said it is done.
bool Send(httplib::Client& client, std::mt19937& random, const LoadOptions& options, PostLedger& ledger,
          bool& posting) {
  // One draw decides the kind. With postPercent at 40, picks 0-39 post, 40-69 read country lists,
  // 70-94 rankings, 95-97 missions and 98-99 the challenge. At 90 the country lists take 90-94 and
  // no rankings are sent.
  int pick = static_cast<int>(random() % 100);
  const char* country = countries[random() % std::size(countries)];
  httplib::Params form;
  const char* path;
  Post post;
  // Set before the request goes out, so the caller can file the latency under posts even when the
  // send fails.
  posting = pick < options.postPercent;
  if (posting) {
    path = "/score/post";
    post = {"load-" + std::to_string(random() % options.players), static_cast<std::int64_t>(random() % 100000),
            static_cast<std::int64_t>(random() % 2)};
    form = {{"table", "useTramble"},
            {"idUser", post.player},
            {"name", "Runner" + std::to_string(random() % 1000)},
            {"avatar", "Null"},
            {"score", std::to_string(post.score)},
            {"country", country},
            {"win", std::to_string(post.win)},
            {"lose", "0"},
            {"fail", "0"}};
  } else if (pick < options.postPercent + (100 - options.postPercent) / 2) {
    path = "/score/country";
    form = {{"table", "useTramble"}, {"limit", "30"}, {"country", country}};
  } else if (pick < 95) {
    path = "/score/ranking";
    form = {{"table", "useTramble"}, {"limit", "30"}};
  } else {
    bool mission = pick < 98;
    path = mission ? "/offers/missions" : "/offers/challenge";
    form = {{"table", mission ? "MissionsQeld" : "ChallengeQeld"}};
  }
  auto reply = client.Post(path, form);
  // The reply must be tested before its status is read: it is empty when the connection or the
  // read failed.
  if (!reply || reply->status != 200) return false;
  if (!posting) return true;
  // A 200 alone does not prove a post; any other body counts as a failure and stays out of the
  // ledger.
  if (reply->body != "Done") return false;
  ledger.Acknowledged(post.player, post.score, post.win);
  return true;
}

void Work(const LoadOptions& options, int port, Clock::time_point measured, Clock::time_point end, unsigned seed,
          Worker& worker) {
  httplib::Client client(options.host, port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(10, 0);
  std::mt19937 random(seed);
  // Each connection carries its share of the total rate: 16 connections at 200 requests a second
  // send every 0.08 s each.
  auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(options.rate > 0 ? options.connections / options.rate : 0));
  // Connections start spread over one interval rather than all at once.
  auto due = Clock::now() + interval * (seed % 1000) / 1000;
  while (Clock::now() < end) {
    auto start = Clock::now();
    if (options.rate > 0) {
      // Returns at once when due has passed, so a connection that fell behind sends back to back
      // until it catches up.
      std::this_thread::sleep_until(due);
      start = due;
      due += interval;
    }
    bool posting = false;
    bool ok = Send(client, random, options, worker.ledger, posting);
    ++worker.sent;
    if (!ok) ++worker.failures;
    // Failed requests are timed too. The start decides, so one begun in the warm-up is left out
    // even if it ends later.
    if (start >= measured) {
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worker.latencies.push_back(ms);
      if (posting) worker.postLatencies.push_back(ms);
    }
  }
}

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

double LoadResult::Percentile(double p) const { return Percentile(latenciesMs, p); }

double LoadResult::Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  // Rounds down to a sample that was really measured: p99 of 200 values is index 197 (0.99 * 199 =
  // 197.01). The input must already be sorted.
  auto index = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

LoadResult LoadRun::Run(const LoadOptions& options) {
  // Sized once before any thread starts, because each thread holds a reference to its element.
  std::vector<Worker> workers(static_cast<std::size_t>(options.connections));
  std::vector<std::thread> threads;
  auto measured = Clock::now() + Seconds(options.warmUpSeconds);
  auto end = measured + Seconds(options.seconds);
  for (std::size_t i = 0; i < workers.size(); ++i)
    threads.emplace_back(Work, std::cref(options), options.ports[i % options.ports.size()], measured, end,
                         static_cast<unsigned>(i * 7919 + 1), std::ref(workers[i]));
  for (auto& thread : threads) thread.join();
  LoadResult result;
  // Taken after the join, so the time includes requests that finished past the planned end, as
  // their latencies do.
  result.seconds = std::chrono::duration<double>(Clock::now() - measured).count();
  for (auto& worker : workers) {
    result.failures += worker.failures;
    result.sent += worker.sent;
    result.ledger.Merge(worker.ledger);
    result.latenciesMs.insert(result.latenciesMs.end(), worker.latencies.begin(), worker.latencies.end());
    result.postLatenciesMs.insert(result.postLatenciesMs.end(), worker.postLatencies.begin(),
                                  worker.postLatencies.end());
  }
  result.requests = result.latenciesMs.size();
  std::sort(result.latenciesMs.begin(), result.latenciesMs.end());
  std::sort(result.postLatenciesMs.begin(), result.postLatenciesMs.end());
  return result;
}
