#pragma once

#include <sys/types.h>
#include <string>

namespace services {

// A throwaway PostgreSQL server in a temporary folder on a free loopback port,
// started once per test program. PostgreSQL refuses to run as root, so as root
// it runs as the system's "postgres" user.
class TestPostgres {
 public:
  // Null when the PostgreSQL binaries are not installed; the reason is in
  // SkipReason(). Throws when they are installed but the server fails to start.
  static TestPostgres* Shared();
  static std::string SkipReason();

  // A connection string for a fresh, empty database.
  std::string NewDatabase();

  ~TestPostgres();

 private:
  TestPostgres(const std::string& binDir);
  std::string Conninfo(const std::string& database) const;

  std::string folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  int databases_ = 0;
};

}  // namespace services
