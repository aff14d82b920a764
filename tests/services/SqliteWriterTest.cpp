#include "TempFolder.h"

#include "services/store/SqliteQuery.h"
#include "services/store/SqliteWriter.h"
#include "services/store/StoreRecords.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace services {
namespace {

class SqliteWriterTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto connection = std::make_unique<SqliteConnection>(folder_.File("w.db"));
        connection->Execute("CREATE TABLE t (v INTEGER)");
        writer_ = std::make_unique<SqliteWriter>(std::move(connection));
    }

    std::int64_t Rows()
    {
        std::int64_t rows = 0;
        writer_->Run([&](SqliteConnection &c) {
            SqliteQuery query(c, "SELECT COUNT(*) FROM t");
            query.Step();
            rows = query.Integer(0);
        });
        return rows;
    }

    TempFolder folder_;
    std::unique_ptr<SqliteWriter> writer_;
};

TEST_F(SqliteWriterTest, AFailedWriteReachesItsCallerAndTheNextOneStillRuns)
{
    EXPECT_THROW(writer_->Run([](SqliteConnection &c) { c.Execute("INSERT INTO missing VALUES (1)"); }), StoreError);
    writer_->Run([](SqliteConnection &c) { c.Execute("INSERT INTO t VALUES (1)"); });
    EXPECT_EQ(Rows(), 1);
}

TEST_F(SqliteWriterTest, WritesFromManyThreadsAllLand)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i)
                writer_->Run([](SqliteConnection &c) { c.Execute("INSERT INTO t VALUES (1)"); });
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(Rows(), 400);
}

} // namespace
} // namespace services
