/*
 * Exercises SqliteWriter::Run, which takes a callable, hands it the writer's connection and
 * returns or throws once that write is settled. The fixture gives each test a new database file
 * with one table, t, and Rows counts it through the same writer. The tests cover an error reaching
 * its caller, many threads writing at once, and a bad write queued among good ones.
 */
#include "TempFolder.h"

#include "services/store/SqliteQuery.h"
#include "services/store/SqliteWriter.h"
#include "services/store/StoreRecords.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace services {
namespace {

class SqliteWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The table is made before the connection moves into the writer; from then on the fixture
    // reaches it only through Run.
    auto connection = std::make_unique<SqliteConnection>(folder_.File("w.db"));
    connection->Execute("CREATE TABLE t (v INTEGER)");
    writer_ = std::make_unique<SqliteWriter>(std::move(connection));
  }

  std::int64_t Rows() {
    std::int64_t rows = 0;
    // Capturing rows by reference works because Run does not return before the callable has
    // finished.
    writer_->Run([&](SqliteConnection& c) {
      SqliteQuery query(c, "SELECT COUNT(*) FROM t");
      query.Step();
      rows = query.Integer(0);
    });
    return rows;
  }

  // Declared before writer_ so that it is destroyed after it: the database is closed before its
  // folder is removed.
  TempFolder folder_;
  std::unique_ptr<SqliteWriter> writer_;
};

TEST_F(SqliteWriterTest, AFailedWriteReachesItsCallerAndTheNextOneStillRuns) {
  EXPECT_THROW(writer_->Run([](SqliteConnection& c) { c.Execute("INSERT INTO missing VALUES (1)"); }), StoreError);
  writer_->Run([](SqliteConnection& c) { c.Execute("INSERT INTO t VALUES (1)"); });
  EXPECT_EQ(Rows(), 1);
}

TEST_F(SqliteWriterTest, WritesFromManyThreadsAllLand) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) writer_->Run([](SqliteConnection& c) { c.Execute("INSERT INTO t VALUES (1)"); });
    });
  for (auto& thread : threads) thread.join();
  // 8 threads times 50 inserts.
  EXPECT_EQ(Rows(), 400);
}

// The writes queued behind a slow one share a commit; one bad write among them
// must fail alone, and every good one must be committed when its caller
// returns (seen from another connection).
TEST_F(SqliteWriterTest, ABadWriteAmongQueuedOnesFailsAloneAndTheRestAreCommitted) {
  std::promise<void> release;
  // Holds the writer inside a callable until release is set, so the writes started below have to
  // queue.
  std::thread blocker([&, gate = release.get_future().share()] {
    try {
      writer_->Run([gate](SqliteConnection&) { gate.wait(); });
    } catch (const StoreError&) {
      ADD_FAILURE() << "a write that does nothing failed";
    }
  });
  constexpr int good = 12;
  std::atomic<int> calling{0};
  std::atomic<int> landed{0};
  std::atomic<bool> badFailed{false};
  std::vector<std::thread> writers;
  for (int i = 0; i < good; ++i)
    writers.emplace_back([&, i] {
      // Counted before Run, since Run cannot return while the blocker holds the writer; counting
      // afterwards would leave the loop below waiting forever.
      ++calling;
      try {
        writer_->Run([i](SqliteConnection& c) { c.Execute("INSERT INTO t VALUES (" + std::to_string(i) + ")"); });
      } catch (const StoreError&) {
        return;
      }
      // A second connection sees only committed rows, and each writer looks for its own value of
      // i.
      SqliteConnection reader(folder_.File("w.db"));
      SqliteQuery query(reader, "SELECT COUNT(*) FROM t WHERE v = " + std::to_string(i));
      query.Step();
      if (query.Integer(0) == 1) ++landed;
    });
  writers.emplace_back([&] {
    ++calling;
    try {
      writer_->Run([](SqliteConnection& c) { c.Execute("INSERT INTO missing VALUES (1)"); });
    } catch (const StoreError&) {
      badFailed = true;
    }
  });
  while (calling < good + 1) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let them queue behind the blocker
  // Must come before the joins, because the blocker and the queued writers all wait for it.
  release.set_value();
  blocker.join();
  for (auto& thread : writers) thread.join();
  EXPECT_TRUE(badFailed);
  EXPECT_EQ(landed, good);
  EXPECT_EQ(Rows(), good);
}

}  // namespace
}  // namespace services
