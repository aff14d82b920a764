#pragma once
// A handle on one web request, polled from a routine on the game thread:
//   WebRequest req = web.post(url, form);
//   co_await engine::WaitUntil{[&] { return req.isDone(); }};
//   if (!req.hasError()) use(req.text());
// A request becomes done only on the game thread (when the frame loop hands
// finished requests over), so a routine never sees it change mid-frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/picture/Picture.h"

namespace engine::platform {

namespace detail {
struct WebJob;
}

class WebRequest {
 public:
  // An empty handle: done, with an error.
  WebRequest();
  static WebRequest failed(std::string error);

  bool isDone() const;
  bool hasError() const { return !error().empty(); }
  // Empty on success; a short reason otherwise ("timed out", "HTTP 404").
  const std::string& error() const;
  long status() const;  // the HTTP status, 0 when none came
  const std::string& text() const;
  // The reply of a picture request: PNG or JPEG data within the size cap.
  std::span<const std::uint8_t> bytes() const;
  // The reply decoded as a picture; nothing (with a log line) when it is not
  // a PNG or JPEG within the limits.
  std::optional<engine::Picture> picture(const engine::PictureLimits& limits = {}) const;

  // Stops the transfer if it still runs and frees the reply. The request
  // then reads as done with an error.
  void release();

 private:
  friend class WebClient;
  explicit WebRequest(std::shared_ptr<detail::WebJob> job) : job_(std::move(job)) {}
  std::shared_ptr<detail::WebJob> job_;
};

}  // namespace engine::platform
