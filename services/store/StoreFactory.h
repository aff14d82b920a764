#pragma once

#include "services/store/ScoreStore.h"

#include <memory>
#include <string>

namespace services {

struct StoreOptions {
  std::string backend = "sqlite";  // or "postgresql"
  std::string sqliteFile = "tramble-services.db";
  bool sqliteFullSync = true;
  std::string postgresConninfo;
  int connections = 8;
};

class StoreFactory {
 public:
  // Throws StoreError when the database cannot be opened.
  static std::unique_ptr<ScoreStore> Open(const StoreOptions& options);
};

}  // namespace services
