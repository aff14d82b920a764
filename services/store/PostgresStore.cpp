/*
 * Keeps players and pictures in PostgreSQL through a pool of connections that all carry the same
 * prepared statements. Each query leases a connection for its own duration, so callers wait while
 * all are lent out. Reads go through RunRetrying, but Post and PutPicture use Run and report a
 * lost connection, since the write may already have been committed by then. The constructor
 * creates the tables before it fills the pool, because preparing a statement needs them.
 */
#include "services/store/PostgresStore.h"

#include <algorithm>

namespace services {
namespace {

// Several processes may start at once against a fresh database; the lock keeps
// their CREATE statements from racing each other.
const char* schema = R"(
BEGIN;
SELECT pg_advisory_xact_lock(7271650);
CREATE TABLE IF NOT EXISTS players (
    player TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT NOT NULL,
    best BIGINT NOT NULL,
    best_at BIGINT NOT NULL,
    wins BIGINT NOT NULL,
    losses BIGINT NOT NULL,
    fails BIGINT NOT NULL,
    posted_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS players_by_country ON players (country, best DESC, best_at, player);
CREATE INDEX IF NOT EXISTS players_by_best ON players (best DESC, best_at, player);
CREATE TABLE IF NOT EXISTS pictures (
    name TEXT PRIMARY KEY,
    content_type TEXT NOT NULL,
    bytes BYTEA NOT NULL);
COMMIT;
)";

// The names are those passed to Run and RunRetrying, and the column order must match the indexes
// used when rows are read. In "post", $6 fills both best_at and posted_at. Its update reads
// players.best as it was before the update: with 50 stored, a post of 70 sets best to 70 and moves
// best_at, while 40 or 50 leaves both alone, so an equal score keeps its earlier time. Rankings
// end their ORDER BY with the unique player key, which gives full ties a fixed order.
std::vector<std::pair<std::string, std::string>> Statements() {
  return {
      {"post", R"(
INSERT INTO players (player, name, avatar, country, best, best_at, wins, losses, fails, posted_at)
VALUES ($1, $2, $3, $4, $5::bigint, $6::bigint, $7::bigint, $8::bigint, $9::bigint, $6::bigint)
ON CONFLICT (player) DO UPDATE SET
    name = EXCLUDED.name, avatar = EXCLUDED.avatar, country = EXCLUDED.country,
    best_at = CASE WHEN EXCLUDED.best > players.best THEN EXCLUDED.best_at ELSE players.best_at END,
    best = GREATEST(players.best, EXCLUDED.best),
    wins = players.wins + EXCLUDED.wins,
    losses = players.losses + EXCLUDED.losses,
    fails = players.fails + EXCLUDED.fails,
    posted_at = EXCLUDED.posted_at)"},
      {"find", "SELECT name, avatar, country, best, wins, losses, fails FROM players WHERE player = $1"},
      {"country",
       "SELECT name, avatar, best FROM players WHERE country = $1 "
       "ORDER BY best DESC, best_at, player LIMIT $2::bigint"},
      {"overall", "SELECT name, avatar, best FROM players ORDER BY best DESC, best_at, player LIMIT $1::bigint"},
      {"count_players", "SELECT COUNT(*) FROM players"},
      {"put_picture",
       "INSERT INTO pictures (name, content_type, bytes) VALUES ($1, $2, $3) "
       "ON CONFLICT (name) DO UPDATE SET content_type = EXCLUDED.content_type, bytes = EXCLUDED.bytes"},
      {"get_picture", "SELECT content_type, bytes FROM pictures WHERE name = $1"},
      {"count_pictures", "SELECT COUNT(*) FROM pictures"},
      {"ping", "SELECT 1"},
  };
}

PgParam Number(std::int64_t value) { return {std::to_string(value)}; }

}  // namespace

PostgresStore::PostgresStore(const std::string& conninfo, int connections) {
  // The schema must exist before the statements that use it are prepared.
  PgConnection(conninfo, {}).ExecuteScript(schema);
  // Makes at least one connection even for a count of 0 or less, because Acquire on an empty pool
  // would wait for ever.
  for (int i = 0; i < std::max(1, connections); ++i) pool_.Add(std::make_unique<PgConnection>(conninfo, Statements()));
}

void PostgresStore::Post(const PlayerPost& post) {
  auto connection = pool_.Acquire();
  // Values follow $1 to $9. The database does the adding within one statement, so processes
  // posting for the same player at once do not lose each other's counts.
  connection->Run("post", {{post.key},
                           {post.name},
                           {post.avatar},
                           {post.country},
                           Number(post.score),
                           Number(post.postedAt),
                           Number(post.win),
                           Number(post.lose),
                           Number(post.fail)});
}

std::optional<PlayerStanding> PostgresStore::Find(const std::string& key) {
  auto connection = pool_.Acquire();
  PgRows rows = connection->RunRetrying("find", {{key}});
  if (rows.Count() == 0) return std::nullopt;
  return PlayerStanding{rows.Text(0, 0),    rows.Text(0, 1),    rows.Text(0, 2),   rows.Integer(0, 3),
                        rows.Integer(0, 4), rows.Integer(0, 5), rows.Integer(0, 6)};
}

// Serves both rankings, whose statements select name, avatar and best in that order. The rows keep
// the order the database sorted them in.
std::vector<RankRow> PostgresStore::Rows(const std::string& statement, const std::vector<PgParam>& params) {
  auto connection = pool_.Acquire();
  PgRows rows = connection->RunRetrying(statement, params);
  std::vector<RankRow> out;
  for (int i = 0; i < rows.Count(); ++i) out.push_back({rows.Text(i, 0), rows.Text(i, 1), rows.Integer(i, 2)});
  return out;
}

std::vector<RankRow> PostgresStore::TopOfCountry(const std::string& country, int limit) {
  return Rows("country", {{country}, Number(limit)});
}

std::vector<RankRow> PostgresStore::TopOverall(int limit) { return Rows("overall", {Number(limit)}); }

std::int64_t PostgresStore::CountPlayers() {
  auto connection = pool_.Acquire();
  // COUNT(*) gives one row even for an empty table, so row 0 exists.
  return connection->RunRetrying("count_players", {}).Integer(0, 0);
}

void PostgresStore::PutPicture(const std::string& name, const StoredPicture& picture) {
  auto connection = pool_.Acquire();
  // The picture is bound as binary, since as text it would end at its first null byte and be
  // parsed for escapes.
  connection->Run("put_picture", {{name}, {picture.contentType}, {picture.bytes, true}});
}

std::optional<StoredPicture> PostgresStore::GetPicture(const std::string& name) {
  auto connection = pool_.Acquire();
  // A binary result brings the picture as raw bytes instead of hex text. The content type is TEXT,
  // whose binary form is the same characters, so Text reads both columns.
  PgRows rows = connection->RunRetrying("get_picture", {{name}}, true);
  if (rows.Count() == 0) return std::nullopt;
  return StoredPicture{rows.Text(0, 0), rows.Text(0, 1)};
}

std::int64_t PostgresStore::CountPictures() {
  auto connection = pool_.Acquire();
  return connection->RunRetrying("count_pictures", {}).Integer(0, 0);
}

bool PostgresStore::Ping() {
  try {
    auto connection = pool_.Acquire();
    // A lost connection that can be reopened still counts as healthy, as RunRetrying tries again.
    // The wait for a lease is part of the call, so a fully lent pool delays the answer.
    return connection->RunRetrying("ping", {}).Count() == 1;
  } catch (const StoreError&) {
    return false;
  }
}

}  // namespace services
