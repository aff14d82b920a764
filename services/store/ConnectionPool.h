/*
 * Lends connections through a Lease that hands its connection back when destroyed. Acquire blocks
 * while none is idle, and Return goes through Add, so a returned connection wakes a waiter just as
 * a new one does. The pool must outlive its leases, which keep a plain pointer to it.
 */
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace services {

// A fixed set of database connections lent to one request thread at a time.
template <class Connection>
class ConnectionPool {
 public:
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    // Moving leaves the old lease with a null connection, so its destructor returns nothing and
    // the connection goes back once.
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
      if (connection_) pool_->Return(std::move(connection_));
    }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<Connection> connection_;
  };

  void Add(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
    ready_.notify_one();
  }

  // The wait has no time limit, so a thread must not ask for a second lease while it holds the
  // pool's last connection.
  Lease Acquire() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !idle_.empty(); });
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }

 private:
  void Return(std::unique_ptr<Connection> connection) { Add(std::move(connection)); }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace services
