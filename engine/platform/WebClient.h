#pragma once
// Web requests over libcurl on one worker thread. Requests are started and
// read on the game thread; `deliverFinished`, called by the frame loop in its
// platform-events stage, hands over those the worker has finished.
#include <memory>
#include <string_view>

#include "engine/platform/WebForm.h"
#include "engine/platform/WebLimits.h"
#include "engine/platform/WebRequest.h"

namespace engine::platform {

class WebClient {
 public:
  explicit WebClient(WebLimits limits = {});
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // An address refused by UrlPolicy gives a request that is already done
  // with the reason as its error (and a log line).
  WebRequest post(std::string_view url, const WebForm& form);
  WebRequest get(std::string_view url);
  // GET of a PNG or JPEG picture, with the picture size cap.
  WebRequest getPicture(std::string_view url);

  void deliverFinished();
  // Requests started and not yet handed over.
  std::size_t pending() const;
  // Requests the worker has finished that wait for `deliverFinished`.
  std::size_t finishedWaiting() const;
  const WebLimits& limits() const;

 private:
  struct Impl;
  WebRequest start(std::string_view url, std::string body, bool post, bool picture);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::platform
