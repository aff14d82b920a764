#pragma once

#include <string>
#include <vector>

namespace services {

// The game's settings that point it at this service, as "name=address" lines
// ready for `tramble --set`.
class ServiceLinks {
 public:
  static std::vector<std::string> Lines(const std::string& baseUrl);
};

}  // namespace services
