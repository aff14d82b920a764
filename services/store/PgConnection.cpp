/*
 * Wraps libpq: opens a connection, prepares the named statements on it and runs them with bound
 * values, turning failures into StoreError. Each result goes into a PgRows at once, so it is
 * cleared even when an exception follows. Run passes through EnsureOpen first, which resets a
 * connection known to be dead and prepares the statements again, because they belong to the server
 * session and vanish with it.
 */
#include "services/store/PgConnection.h"

#include "services/store/StoreRecords.h"

#include <libpq-fe.h>
#include <charconv>

namespace services {
namespace {

std::string ErrorOf(pg_conn* conn) {
  std::string message = PQerrorMessage(conn);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

bool Succeeded(pg_result* result) {
  auto status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PgRows::PgRows(pg_result* result) : result_(result, PQclear) {}

int PgRows::Count() const { return PQntuples(result_.get()); }

// Takes the length from libpq instead of stopping at a null byte, so binary columns come out
// whole. An SQL NULL reads as an empty string.
std::string PgRows::Text(int row, int column) const {
  return std::string(PQgetvalue(result_.get(), row, column),
                     static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

long long PgRows::Integer(int row, int column) const {
  std::string text = Text(row, column);
  long long value = 0;
  // Needs a text result. An empty or NULL column, or text that does not start with a number,
  // leaves value at 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

PgConnection::PgConnection(const std::string& conninfo, std::vector<std::pair<std::string, std::string>> statements)
    : statements_(std::move(statements)) {
  conn_ = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The message lives in the connection, so it is copied before PQfinish frees it.
    std::string message = ErrorOf(conn_);
    PQfinish(conn_);
    conn_ = nullptr;
    throw StoreError("cannot connect to PostgreSQL: " + message);
  }
  Prepare();
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::Prepare() {
  for (const auto& [name, sql] : statements_) {
    pg_result* result = PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr);
    PgRows owner(result);
    if (!Succeeded(result)) throw StoreError("PostgreSQL prepare " + name + ": " + ErrorOf(conn_));
  }
}

void PgConnection::EnsureOpen() {
  // PQstatus tells what libpq last saw without asking the server. A connection dropped while idle
  // can therefore pass here and fail in the statement that follows.
  if (PQstatus(conn_) == CONNECTION_OK) return;
  PQreset(conn_);
  if (PQstatus(conn_) != CONNECTION_OK) throw StoreError("PostgreSQL connection lost: " + ErrorOf(conn_));
  Prepare();
}

void PgConnection::ExecuteScript(const std::string& sql) {
  EnsureOpen();
  pg_result* result = PQexec(conn_, sql.c_str());
  PgRows rows(result);
  if (!Succeeded(result)) throw StoreError("PostgreSQL: " + ErrorOf(conn_));
}

PgRows PgConnection::Run(const std::string& statement, const std::vector<PgParam>& params, bool binaryResult) {
  EnsureOpen();
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
  for (const auto& param : params) {
    // These pointers reach into params, which must stay unchanged until the call returns. libpq
    // uses the lengths for binary values and reads text ones up to their null byte.
    values.push_back(param.value.c_str());
    lengths.push_back(static_cast<int>(param.value.size()));
    formats.push_back(param.binary ? 1 : 0);
  }
  pg_result* result = PQexecPrepared(conn_, statement.c_str(), static_cast<int>(params.size()), values.data(),
                                     lengths.data(), formats.data(), binaryResult ? 1 : 0);
  PgRows rows(result);
  if (!Succeeded(result)) throw StoreError("PostgreSQL " + statement + ": " + ErrorOf(conn_));
  return rows;
}

PgRows PgConnection::RunRetrying(const std::string& statement, const std::vector<PgParam>& params, bool binaryResult) {
  try {
    return Run(statement, params, binaryResult);
  } catch (const StoreError&) {
    // With the connection still up the statement itself failed, so the error goes on to the
    // caller. Otherwise the second Run reconnects through EnsureOpen, and an error from it is not
    // caught.
    if (PQstatus(conn_) == CONNECTION_OK) throw;
    return Run(statement, params, binaryResult);
  }
}

}  // namespace services
