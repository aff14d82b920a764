/*
 * Collects messages under a lock from whichever thread posts them, and passes them on in posting
 * order when the loop runs deliver().
 */
#include "engine/platform/HostInbox.h"

#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace engine::platform {
namespace {
// A phone host answers from its own thread; the queue is the one place both meet.
struct Queue {
  std::mutex lock;
  std::vector<HostMessage> messages;
};
Queue& queue() {
  static Queue q;
  return q;
}
}  // namespace

void HostInbox::post(HostMessage message) {
  std::lock_guard guard(queue().lock);
  queue().messages.push_back(std::move(message));
}

void HostInbox::deliver() {
  std::vector<HostMessage> batch;
  {
    // Swapping empties the queue and frees the lock before any handler runs. A handler may then
    // post() without deadlocking on the non-recursive mutex, and its message waits in the fresh
    // queue instead of growing the batch being walked.
    std::lock_guard guard(queue().lock);
    batch.swap(queue().messages);
  }
  for (const HostMessage& m : batch) {
    GameObject* target = GameObject::find(m.object);
    if (!target) {
      log("host bridge: no object \"", m.object, "\" for ", m.method, "; answer dropped");
      continue;
    }
    target->sendMessage(m.method, m.info);
  }
}

std::vector<HostMessage> HostInbox::pending() {
  std::lock_guard guard(queue().lock);
  return queue().messages;
}

void HostInbox::clear() {
  std::lock_guard guard(queue().lock);
  queue().messages.clear();
}

void HostInbox::registerDelivery() { Loop::addSystem(Stage::Events, "platform.host", &HostInbox::deliver); }

}  // namespace engine::platform
