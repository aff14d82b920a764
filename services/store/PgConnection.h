#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace services {

// A value bound to a statement parameter; binary for raw bytes (pictures).
struct PgParam {
  std::string value;
  bool binary = false;
};

// The rows of one statement, read as text (or raw bytes for a binary result).
class PgRows {
 public:
  explicit PgRows(pg_result* result);
  int Count() const;
  std::string Text(int row, int column) const;
  long long Integer(int row, int column) const;

 private:
  std::shared_ptr<pg_result> result_;
};

// One libpq connection with its named prepared statements. A connection the
// server dropped is reopened (and the statements prepared again) on next use.
class PgConnection {
 public:
  PgConnection(const std::string& conninfo, std::vector<std::pair<std::string, std::string>> statements);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  void ExecuteScript(const std::string& sql);
  PgRows Run(const std::string& statement, const std::vector<PgParam>& params, bool binaryResult = false);
  // Reads are safe to repeat once on a fresh connection; writes are not.
  PgRows RunRetrying(const std::string& statement, const std::vector<PgParam>& params, bool binaryResult = false);

 private:
  void EnsureOpen();
  void Prepare();

  pg_conn* conn_ = nullptr;
  std::vector<std::pair<std::string, std::string>> statements_;
};

}  // namespace services
