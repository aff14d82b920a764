#pragma once

#include "services/http/ServiceReply.h"
#include "services/store/ScoreStore.h"

#include <string>

namespace services {

// Avatar pictures: served by name, added by the deployment (never by players).
class PictureService {
 public:
  static constexpr std::size_t maxBytes = 256 * 1024;
  static constexpr int maxSide = 128;

  explicit PictureService(ScoreStore& store) : store_(store) {}

  ServiceReply Get(const std::string& name);
  // Empty on success, else why the picture was refused.
  std::string Import(const std::string& name, const std::string& bytes);

 private:
  ScoreStore& store_;
};

}  // namespace services
