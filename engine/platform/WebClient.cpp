/*
 * Runs web requests on one worker thread and returns their results to the game thread. start
 * checks the address, builds a job and puts it in the inbox; the worker takes it from there,
 * drives it through a curl multi handle and places it in the outbox. deliverFinished then copies
 * the worker's fields into those the game reads. One mutex guards both queues and the stop flag,
 * while transfers in progress are known to the worker alone. On destruction the worker is stopped
 * first and the remaining jobs are delivered afterwards.
 */
#include "engine/platform/WebClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/platform/detail/CurlTransfer.h"
#include "engine/platform/detail/WebJob.h"

namespace engine::platform {

using detail::CurlTransfer;
using detail::WebJob;
using JobPtr = std::shared_ptr<WebJob>;

namespace {
// Cancellations are noticed within this time even when nothing else happens.
constexpr int kPollMs = 50;

// Global set-up must happen once per process, however many clients are created.
void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

struct WebClient::Impl {
  WebLimits limits;
  CURLM* multi = nullptr;
  mutable std::mutex mutex;
  std::vector<JobPtr> inbox, outbox;  // guarded by mutex
  bool stopping = false;              // guarded by mutex
  std::size_t inFlight = 0;           // game thread only
  std::thread worker;

  explicit Impl(WebLimits l) : limits(l) {
    initialiseCurlOnce();
    multi = curl_multi_init();
    // Started last, because run uses the multi handle at once.
    worker = std::thread([this] { run(); });
  }

  ~Impl() { curl_multi_cleanup(multi); }

  // Ends the worker; every request it had not finished is handed back failed.
  void stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Cuts the current poll short, so the join need not wait for its timeout.
    curl_multi_wakeup(multi);
    worker.join();
    // The worker has ended, so the queues are used without the lock. Jobs still here were never
    // begun.
    for (JobPtr& job : inbox) job->workerError = "the game is closing";
    outbox.insert(outbox.end(), inbox.begin(), inbox.end());
    inbox.clear();
  }

  void submit(JobPtr job) {
    {
      std::lock_guard lock(mutex);
      inbox.push_back(std::move(job));
    }
    ++inFlight;
    curl_multi_wakeup(multi);
  }

  void handOver(const JobPtr& job) {
    std::lock_guard lock(mutex);
    outbox.push_back(job);
  }

  // Worker thread from here on.
  void run() {
    // Local to the worker, so it needs no lock. Each entry keeps its job alive while curl works on
    // it.
    std::map<CURL*, JobPtr> active;
    for (;;) {
      std::vector<JobPtr> fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // Swapping empties the inbox in one step, so the lock is not held while transfers are set
        // up.
        fresh.swap(inbox);
      }
      for (JobPtr& job : fresh) begin(job, active);
      dropCancelled(active);
      int running = 0;
      curl_multi_perform(multi, &running);
      collectFinished(active);
      // Sleeps until a socket is ready, curl_multi_wakeup is called or the time is up, so a new
      // job normally need not wait the full 50 ms.
      curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    for (auto& [easy, job] : active) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      job->workerError = "the game is closing";
      handOver(job);
    }
  }

  void begin(const JobPtr& job, std::map<CURL*, JobPtr>& active) {
    CURL* easy = job->cancelled ? nullptr : CurlTransfer::start(*job);
    // A job cancelled early, or one that gets no handle, goes straight to the outbox. It must
    // still pass through there, or inFlight would never come down.
    if (!easy) {
      handOver(job);
      return;
    }
    curl_multi_add_handle(multi, easy);
    active.emplace(easy, job);
  }

  void dropCancelled(std::map<CURL*, JobPtr>& active) {
    for (auto it = active.begin(); it != active.end();) {
      if (!it->second->cancelled) {
        ++it;
        continue;
      }
      // A handle has to leave the multi handle before it is cleaned up.
      curl_multi_remove_handle(multi, it->first);
      curl_easy_cleanup(it->first);
      handOver(it->second);
      // erase returns the next entry, which keeps the loop valid while the map shrinks.
      it = active.erase(it);
    }
  }

  void collectFinished(std::map<CURL*, JobPtr>& active) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out first, because the message is no longer valid once its
      // handle is removed.
      CURL* easy = message->easy_handle;
      CURLcode result = message->data.result;
      auto it = active.find(easy);
      if (it == active.end()) continue;
      curl_multi_remove_handle(multi, easy);
      CurlTransfer::finish(*it->second, easy, result);
      handOver(it->second);
      active.erase(it);
    }
  }
};

WebClient::WebClient(WebLimits limits) : impl_(std::make_unique<Impl>(limits)) {}

WebClient::~WebClient() {
  // Stopping puts every unfinished job in the outbox, so the delivery that follows leaves no
  // request waiting forever.
  impl_->stop();
  deliverFinished();
}

WebRequest WebClient::post(std::string_view url, const WebForm& form) { return start(url, form.encode(), true, false); }

WebRequest WebClient::get(std::string_view url) { return start(url, {}, false, false); }

WebRequest WebClient::getPicture(std::string_view url) { return start(url, {}, false, true); }

WebRequest WebClient::start(std::string_view url, std::string body, bool post, bool picture) {
  // A refused address never becomes a job, so it does not count as pending.
  if (std::string why = UrlPolicy::refusal(url); !why.empty()) {
    log("web: request refused: ", why);
    return WebRequest::failed("refused: " + why);
  }
  auto job = std::make_shared<WebJob>();
  job->url = url;
  job->body = std::move(body);
  job->post = post;
  job->loopback = UrlPolicy::isLoopbackUrl(url);
  job->reply = picture ? WebJob::Reply::picture : WebJob::Reply::text;
  job->limits = impl_->limits;
  impl_->submit(job);
  // The request and the worker's queues share this one job, so it lives until the last of them
  // lets go.
  return WebRequest(job);
}

void WebClient::deliverFinished() {
  std::vector<JobPtr> finished;
  {
    std::lock_guard lock(impl_->mutex);
    finished.swap(impl_->outbox);
  }
  for (JobPtr& job : finished) {
    // Counted down before the test below, since a released request was counted at submission too.
    --impl_->inFlight;
    if (job->gameDone) continue;  // released while it ran
    job->gameBody = std::move(job->workerBody);
    job->gameError = std::move(job->workerError);
    job->gameStatus = job->workerStatus;
    job->gameDone = true;
  }
}

// Needs no lock: submit and deliverFinished change the count on the game thread. finishedWaiting
// reads a shared queue and does lock.
std::size_t WebClient::pending() const { return impl_->inFlight; }

std::size_t WebClient::finishedWaiting() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->outbox.size();
}

const WebLimits& WebClient::limits() const { return impl_->limits; }

}  // namespace engine::platform
