/*
 * Keeps player standings and pictures in one SQLite file. Writes are handed to the writer thread
 * as lambdas and return once committed, while reads borrow a connection from the pool and run on
 * the caller's thread. Construction has a fixed order: the schema goes in first, then come the
 * readers and the checkpointer, and the writer thread starts last. After a commit the watcher asks
 * the checkpointer whether the writing connection should copy the WAL back itself.
 */
#include "services/store/SqliteStore.h"

#include "services/core/Log.h"
#include "services/store/SqliteQuery.h"

#include <algorithm>

namespace services {
namespace {

const char* schema = R"(
CREATE TABLE IF NOT EXISTS players (
    player TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT NOT NULL,
    best INTEGER NOT NULL,
    best_at INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    losses INTEGER NOT NULL,
    fails INTEGER NOT NULL,
    posted_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS players_by_country ON players (country, best DESC, best_at, player);
CREATE INDEX IF NOT EXISTS players_by_best ON players (best DESC, best_at, player);
CREATE TABLE IF NOT EXISTS pictures (
    name TEXT PRIMARY KEY,
    content_type TEXT NOT NULL,
    bytes BLOB NOT NULL);
)";

// Adds one post to a player's row, creating it if needed. The right-hand sides all see the row as
// it was, so best_at can still compare with the old best. With 500 stored, a post of 400 or 500
// keeps both best and best_at, and one of 600 replaces both; the counters grow in each case. ?6 is
// used twice, as best_at and posted_at.
const char* postSql = R"(
INSERT INTO players (player, name, avatar, country, best, best_at, wins, losses, fails, posted_at)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?6)
ON CONFLICT (player) DO UPDATE SET
    name = excluded.name, avatar = excluded.avatar, country = excluded.country,
    best_at = CASE WHEN excluded.best > players.best THEN excluded.best_at ELSE players.best_at END,
    best = MAX(players.best, excluded.best),
    wins = players.wins + excluded.wins,
    losses = players.losses + excluded.losses,
    fails = players.fails + excluded.fails,
    posted_at = excluded.posted_at)";

// Equal scores rank by who reached them first, then by key, which makes the order fixed. The sort
// matches players_by_country, so SQLite can read the rows in index order and stop at the limit.
const char* countrySql =
    "SELECT name, avatar, best FROM players WHERE country = ?1 ORDER BY best DESC, best_at, player LIMIT ?2";
const char* overallSql = "SELECT name, avatar, best FROM players ORDER BY best DESC, best_at, player LIMIT ?1";

// Expects name, avatar and best as columns 0 to 2, the order both ranking queries select.
std::vector<RankRow> ReadRows(SqliteQuery& query) {
  std::vector<RankRow> rows;
  while (query.Step()) rows.push_back({query.Text(0), query.Text(1), query.Integer(2)});
  return rows;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, int readers, bool fullSync) : path_(path) {
  auto writer = Connect(fullSync);
  // BEGIN IMMEDIATE takes the write lock before the first CREATE, so another process opening the
  // same file sees either no schema or the whole of it.
  writer->Execute(std::string("BEGIN IMMEDIATE;") + schema + "COMMIT;");
  // A count of zero or less still gives one reader, since each read needs one from the pool.
  for (int i = 0; i < std::max(1, readers); ++i) {
    auto reader = Connect(fullSync);
    reader->Execute("PRAGMA query_only = ON");
    readers_.Add(std::move(reader));
  }
  checkpointer_ = std::make_unique<SqliteCheckpointer>(Connect(fullSync));
  // Raw pointers suffice: moving the unique_ptr into SqliteWriter leaves the connection where it
  // is, and checkpointer_ is declared before writer_, so it is destroyed after the writer thread
  // has finished its queued commits.
  writer->WatchCommits([checkpointer = checkpointer_.get(), connection = writer.get()](int walPages) {
    if (!checkpointer->Committed(walPages)) return;
    try {
      connection->CheckpointPassive();
    } catch (const StoreError& error) {
      // The commit itself stands; the WAL waits for the next checkpoint.
      Log::Line(std::string("SQLite checkpoint after a commit failed: ") + error.what());
    }
  });
  writer_ = std::make_unique<SqliteWriter>(std::move(writer));
}

std::unique_ptr<SqliteConnection> SqliteStore::Connect(bool fullSync) {
  auto connection = std::make_unique<SqliteConnection>(path_);
  connection->Execute("PRAGMA journal_mode = WAL");
  // Unlike WAL mode, which the file remembers, this setting lasts only as long as the connection
  // and must be made on each one.
  connection->Execute(fullSync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  return connection;
}

void SqliteStore::Post(const PlayerPost& post) {
  // Capturing by reference works because Run blocks until the write is done. The lambda may run
  // twice, once in a batch that is rolled back and again alone, so it must change nothing but the
  // database.
  writer_->Run([&](SqliteConnection& connection) {
    SqliteQuery query(connection, postSql);
    query.Bind(1, post.key).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
    query.Bind(5, post.score).Bind(6, post.postedAt).Bind(7, post.win).Bind(8, post.lose).Bind(9, post.fail);
    query.Step();
  });
}

std::optional<PlayerStanding> SqliteStore::Find(const std::string& key) {
  auto connection = readers_.Acquire();
  // Declared after the connection, the query is destroyed first, so its statement is reset while
  // the connection is still held.
  SqliteQuery query(*connection,
                    "SELECT name, avatar, country, best, wins, losses, fails FROM players WHERE player = ?1");
  query.Bind(1, key);
  if (!query.Step()) return std::nullopt;
  return PlayerStanding{query.Text(0),    query.Text(1),    query.Text(2),   query.Integer(3),
                        query.Integer(4), query.Integer(5), query.Integer(6)};
}

std::vector<RankRow> SqliteStore::TopOfCountry(const std::string& country, int limit) {
  auto connection = readers_.Acquire();
  SqliteQuery query(*connection, countrySql);
  // SQLite takes a negative limit as no limit, and 0 as no rows.
  query.Bind(1, country).Bind(2, static_cast<std::int64_t>(limit));
  return ReadRows(query);
}

std::vector<RankRow> SqliteStore::TopOverall(int limit) {
  auto connection = readers_.Acquire();
  SqliteQuery query(*connection, overallSql);
  query.Bind(1, static_cast<std::int64_t>(limit));
  return ReadRows(query);
}

std::int64_t SqliteStore::Count(const std::string& sql) {
  auto connection = readers_.Acquire();
  SqliteQuery query(*connection, sql);
  return query.Step() ? query.Integer(0) : 0;
}

std::int64_t SqliteStore::CountPlayers() { return Count("SELECT COUNT(*) FROM players"); }

void SqliteStore::PutPicture(const std::string& name, const StoredPicture& picture) {
  writer_->Run([&](SqliteConnection& connection) {
    SqliteQuery query(connection,
                      "INSERT INTO pictures (name, content_type, bytes) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (name) DO UPDATE SET content_type = excluded.content_type, "
                      "bytes = excluded.bytes");
    // BindBlob is named apart from Bind because the bytes are a std::string too and would
    // otherwise be stored as text.
    query.Bind(1, name).Bind(2, picture.contentType).BindBlob(3, picture.bytes);
    query.Step();
  });
}

std::optional<StoredPicture> SqliteStore::GetPicture(const std::string& name) {
  auto connection = readers_.Acquire();
  SqliteQuery query(*connection, "SELECT content_type, bytes FROM pictures WHERE name = ?1");
  query.Bind(1, name);
  if (!query.Step()) return std::nullopt;
  return StoredPicture{query.Text(0), query.Blob(1)};
}

std::int64_t SqliteStore::CountPictures() { return Count("SELECT COUNT(*) FROM pictures"); }

// Goes through a pooled reader, so it shows that the database answers reads and says nothing about
// the writer's queue.
bool SqliteStore::Ping() {
  try {
    return Count("SELECT 1") == 1;
  } catch (const StoreError&) {
    return false;
  }
}

}  // namespace services
