/*
 * Shows a web job from the game's side. The reading methods use only the job's game fields and
 * give empty or zero until gameDone is set, so a poll during a transfer sees no partial reply.
 * Copies of a handle share one job, so releasing one releases them all.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/detail/WebJob.h"

namespace engine::platform {

WebRequest::WebRequest() : WebRequest(failed("no request")) {}

WebRequest WebRequest::failed(std::string error) {
  auto job = std::make_shared<detail::WebJob>();
  job->gameDone = true;
  job->gameError = std::move(error);
  return WebRequest(std::move(job));
}

bool WebRequest::isDone() const { return job_->gameDone; }

const std::string& WebRequest::error() const {
  static const std::string none;
  return job_->gameDone ? job_->gameError : none;
}

long WebRequest::status() const { return job_->gameDone ? job_->gameStatus : 0; }

const std::string& WebRequest::text() const {
  static const std::string none;
  return job_->gameDone ? job_->gameBody : none;
}

std::span<const std::uint8_t> WebRequest::bytes() const {
  const std::string& body = text();
  return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

std::optional<engine::Picture> WebRequest::picture(const engine::PictureLimits& limits) const {
  if (!isDone() || hasError()) return std::nullopt;
  return engine::Picture::decode(bytes(), limits);
}

// The cancelled flag is the one field here that CurlTransfer::receive reads too; it refuses the
// next data once set.
void WebRequest::release() {
  job_->cancelled = true;
  job_->gameBody.clear();
  job_->gameBody.shrink_to_fit();
  // Must run before gameDone is set below: a job that had already failed keeps its own reason.
  if (!job_->gameDone || job_->gameError.empty()) job_->gameError = "released";
  job_->gameDone = true;
}

}  // namespace engine::platform
