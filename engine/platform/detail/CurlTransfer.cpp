/*
 * Turns a job into a configured libcurl transfer and its result back into the job's worker fields.
 * start() builds the handle, receive() collects the reply as libcurl delivers it, and finish()
 * picks one error text and frees the handle. The handle holds a bare pointer to the job, so the
 * job must stay in place until finish() has run.
 */
#include "engine/platform/detail/CurlTransfer.h"

#include <curl/curl.h>

#include "engine/platform/PictureSignature.h"

namespace engine::platform::detail {

CURL* CurlTransfer::start(WebJob& job) {
  CURL* easy = curl_easy_init();
  if (!easy) {
    job.workerError = "cannot start a transfer";
    return nullptr;
  }
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The policy was checked on the address; this keeps libcurl to it, also
  // across redirects, which may only lead to https.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, job.loopback ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, job.loopback ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  if (job.loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.limits.timeoutMs));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.limits.connectTimeoutMs));
  // This can refuse a reply by its announced length; receive() counts the bytes that really
  // arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.cap()));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tramble");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  if (job.post) {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job.body.c_str());
  }
  return easy;
}

// Taking fewer bytes than offered makes libcurl abort the transfer, so returning 0 serves both
// cancelling and the size cap. A reply of exactly cap() bytes still passes.
std::size_t CurlTransfer::receive(char* data, std::size_t size, std::size_t count, void* target) {
  auto& job = *static_cast<WebJob*>(target);
  std::size_t bytes = size * count;
  if (job.cancelled) return 0;
  // Counted after decompression, so a small compressed reply cannot unpack past the cap.
  if (job.workerBody.size() + bytes > job.cap()) {
    job.workerTooLarge = true;
    return 0;
  }
  job.workerBody.append(data, bytes);
  return bytes;
}

void CurlTransfer::finish(WebJob& job, CURL* easy, int result) {
  // The status has to be read before the cleanup frees the handle.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &job.workerStatus);
  curl_easy_cleanup(easy);
  auto code = static_cast<CURLcode>(result);
  // Tested first because an abort from receive() reaches libcurl as a mere write error, which
  // would hide the real reason. An HTTP error further down keeps its body.
  if (job.workerTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    job.workerError = "the reply is larger than " + std::to_string(job.cap()) + " bytes";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    job.workerError = "timed out";
  } else if (code != CURLE_OK) {
    job.workerError = curl_easy_strerror(code);
  } else if (job.workerStatus >= 400) {
    job.workerError = "HTTP " + std::to_string(job.workerStatus);
  } else if (job.reply == WebJob::Reply::picture) {
    checkPicture(job);
  }
  if (!job.workerError.empty() && job.workerTooLarge) job.workerBody.clear();
}

void CurlTransfer::checkPicture(WebJob& job) {
  if (PictureSignature::of(job.workerBody) != PictureSignature::Kind::none) return;
  job.workerError = "the reply is not a PNG or JPEG picture";
  job.workerBody.clear();
}

}  // namespace engine::platform::detail
