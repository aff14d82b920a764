#pragma once
// Routines: C++20 coroutines that wait on game time, frames and physics steps.
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds{0.5f};
//     co_await engine::NextFrame{};
//     co_await engine::WaitUntil{[this] { return ready; }};
//     co_await OtherRoutine();   // runs a nested routine to its end
//   }
//   startRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct WaitSeconds {
  float seconds;
};  // scaled game time
struct WaitSecondsUnscaled {
  float seconds;
};  // real time, runs while paused
struct NextFrame {};
struct NextStep {};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

struct RoutineRecord;

class Routine {
 public:
  enum class Wait { none, seconds, unscaled, nextFrame, nextStep, endOfFrame, until, child };

  struct promise_type {
    Wait wait = Wait::none;
    double until = 0;
    std::uint64_t mark = 0;
    std::function<bool()> condition;
    RoutineRecord* record = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitSecondsUnscaled w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(NextStep);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitUntil w);

    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      bool await_ready() const noexcept { return !child; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

class Component;

// The running state of one started routine: a stack of nested coroutines.
struct RoutineRecord {
  Component* owner = nullptr;
  std::vector<Routine::Handle> stack;
  bool finished = false;
  bool running = false;  // inside resume(): a stop must wait for the next suspension
  bool stopRequested = false;

  ~RoutineRecord();
  // Runs the innermost routine until it waits again or everything has ended.
  void resume();
  // True when the innermost routine's wait is over for the given stage.
  bool ready(Routine::Wait stage) const;
  void stop();
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : record_(std::move(r)) {}
  bool isRunning() const {
    auto r = record_.lock();
    return r && !r->finished;
  }
  std::shared_ptr<RoutineRecord> lock() const { return record_.lock(); }

 private:
  std::weak_ptr<RoutineRecord> record_;
};

}  // namespace engine
