#pragma once

#include <string>
#include <vector>

namespace services {

struct ServiceSettings;
class ScoreStore;

// The whole program: read the options, open the store, then either import
// pictures or serve until SIGTERM. Returns the process's exit code.
class ServiceProgram {
 public:
  static int Run(const std::vector<std::string>& args);

 private:
  static int ImportPictures(const ServiceSettings& settings, ScoreStore& store);
  static int Serve(const ServiceSettings& settings, ScoreStore& store);
};

}  // namespace services
