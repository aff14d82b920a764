// save_latency [--writes N] [--folder DIR]
// The time of one save routine (the coins, as after every collected coin
// series): the write of its plain and enciphered value committed to the
// SQLite store on disk, N times. Prints the median, p99 and worst as
// `name: value unit` lines. The folder defaults to one under the current
// directory, so that it is on the disk the game would use, not a tmpfs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/progression/ModulesSave.h"
#include "game/state/Modules.h"

int main(int argc, char** argv) {
  int writes = 2000;
  std::filesystem::path folder = std::filesystem::current_path() / "save-latency-store";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--writes" && i + 1 < argc)
      writes = std::atoi(argv[++i]);
    else if (a == "--folder" && i + 1 < argc)
      folder = argv[++i];
    else {
      std::fprintf(stderr, "usage: save_latency [--writes N] [--folder DIR]\n");
      return 2;
    }
  }
  engine::setLogQuiet(true);
  std::filesystem::remove_all(folder);
  using engine::platform::Platform;
  Platform::install(std::make_unique<Platform>(folder));
  if (Platform::current().store().mode() != engine::platform::PreferenceStore::Mode::durable) {
    std::fprintf(stderr, "save_latency: the store in %s is not on disk\n", folder.c_str());
    return 1;
  }
  std::vector<double> micros;
  micros.reserve(writes);
  for (int i = 0; i < writes; ++i) {
    Modules::totalCoin += 7;
    const auto begin = std::chrono::steady_clock::now();
    ModulesSave::SaveCoin();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
  }
  Platform::install(nullptr);
  std::filesystem::remove_all(folder);
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
  std::printf("save_latency_writes: %d writes\n", writes);
  std::printf("save_latency_median: %.3f ms\n", at(0.5) / 1000);
  std::printf("save_latency_p99: %.3f ms\n", at(0.99) / 1000);
  std::printf("save_latency_max: %.3f ms\n", micros.back() / 1000);
  return 0;
}
