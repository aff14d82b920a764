/*
 * Drives coroutines that wait on game time, frames and steps. Each co_await passes through an
 * await_transform overload, which notes in the promise what to wait for and suspends; ready()
 * later compares that note with the clock, and resume() continues the innermost coroutine. An
 * awaited routine goes onto the stack of the same RoutineRecord, which then owns its frame and
 * destroys it when it ends or the record stops. Callers ask ready() first, because resume() does
 * not test the wait itself.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Returning normally takes the coroutine on to final_suspend, so done() turns true and resume()
// pops it like one that finished; a parent that awaited it carries on.
void Routine::promise_type::unhandled_exception() {
  // Game code does not throw; if a library does, end this routine only.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log("routine ended by an exception: ", e.what());
  } catch (...) {
    log("routine ended by an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = Wait::seconds;
  // The deadline is absolute: a wait of 0.5 begun at 10.0 ends at 10.5.
  until = Time::timeDouble() + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSecondsUnscaled w) {
  wait = Wait::unscaled;
  until = Time::unscaledTimeDouble() + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Wait::nextFrame;
  // ready() needs a count above the mark, so a wait begun in frame 7 cannot end before frame 8,
  // however often it is asked.
  mark = Time::frameCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextStep) {
  wait = Wait::nextStep;
  mark = Time::stepCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = Wait::endOfFrame;
  mark = Time::frameCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = Wait::until;
  condition = std::move(w.condition);
  return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  wait = Wait::child;
  // release() empties the Routine, so its destructor leaves the frame to the record's stack. An
  // empty Routine gives a null handle, and the parent then goes on without suspending.
  auto h = child.release();
  if (h) h.promise().record = record;
  return ChildAwaiter{h};
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
  RoutineRecord* rec = parent.promise().record;
  if (rec) rec->stack.push_back(child);
  return child;  // run the child's body now, up to its first wait
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineRecord::~RoutineRecord() { stop(); }

void RoutineRecord::stop() {
  if (running) {
    // A running coroutine must not be destroyed, so only the wish is noted here; resume() calls
    // stop() again once control is back.
    stopRequested = true;
    return;
  }
  // Innermost first, since a child may refer to locals in its parent's frame.
  while (!stack.empty()) {
    stack.back().destroy();
    stack.pop_back();
  }
  finished = true;
}

void RoutineRecord::resume() {
  if (stack.empty()) {
    finished = true;
    return;
  }
  running = true;
  auto top = stack.back();  // the stack may grow while it runs
  top.resume();
  // A routine that ended hands control back to the one that awaited it.
  while (!stack.empty() && stack.back().done()) {
    // With A, B and C stacked and C done, C is destroyed and B resumed; if B ends too, A resumes
    // within the same call.
    stack.back().destroy();
    stack.pop_back();
    if (stack.empty()) break;
    auto parent = stack.back();
    parent.promise().wait = Routine::Wait::none;
    if (stopRequested) break;
    parent.resume();
  }
  running = false;
  // running must be false by now, or stop() would only set its flag again.
  if (stopRequested) stop();
  if (stack.empty()) finished = true;
}

bool RoutineRecord::ready(Routine::Wait stage) const {
  if (finished || stack.empty()) return false;
  const auto& p = stack.back().promise();
  switch (p.wait) {
    case Routine::Wait::nextStep: return stage == Routine::Wait::nextStep && Time::stepCount() > p.mark;
    case Routine::Wait::endOfFrame: return stage == Routine::Wait::endOfFrame;
    case Routine::Wait::nextFrame: return stage == Routine::Wait::nextFrame && Time::frameCount() > p.mark;
    // The small tolerance lets a clock that is a rounding error short of the deadline count as
    // there.
    case Routine::Wait::seconds: return stage == Routine::Wait::nextFrame && Time::timeDouble() >= p.until - 1e-9;
    case Routine::Wait::unscaled:
      return stage == Routine::Wait::nextFrame && Time::unscaledTimeDouble() >= p.until - 1e-9;
    // Calling an empty std::function throws, so a missing condition counts as met.
    case Routine::Wait::until: return stage == Routine::Wait::nextFrame && (!p.condition || p.condition());
    case Routine::Wait::none: return stage == Routine::Wait::nextFrame;
    case Routine::Wait::child: return false;
  }
  return false;
}

}  // namespace engine
