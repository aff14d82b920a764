/*
 * Turns the options into an open store: the backend name, matched exactly, picks the class and its
 * constructor arguments, and an unlisted name, even "SQLite", ends in a StoreError.
 */
#include "services/store/StoreFactory.h"

#include "services/store/PostgresStore.h"
#include "services/store/SqliteStore.h"

namespace services {

std::unique_ptr<ScoreStore> StoreFactory::Open(const StoreOptions& options) {
  if (options.backend == "postgresql")
    return std::make_unique<PostgresStore>(options.postgresConninfo, options.connections);
  if (options.backend == "sqlite")
    return std::make_unique<SqliteStore>(options.sqliteFile, options.connections, options.sqliteFullSync);
  throw StoreError("unknown store backend \"" + options.backend + "\" (sqlite or postgresql)");
}

}  // namespace services
