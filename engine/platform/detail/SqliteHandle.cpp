/*
 * Ends connections and statements; sqlite3_close_v2 lets a connection linger until its last
 * statement is finalized.
 */
#include "engine/platform/detail/SqliteHandle.h"

#include <sqlite3.h>

namespace engine::platform::detail {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace engine::platform::detail
