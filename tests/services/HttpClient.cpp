/*
 * Sends blocking HTTP requests through libcurl and returns the status, body and content type. The
 * request methods append the path to the base address and give Perform a callback, which adds
 * their own options to a handle that already carries the shared ones. Each request gets a new
 * handle, so no option leaks into the next. A failed transfer yields a default result with status
 * 0.
 */
#include "HttpClient.h"

#include <curl/curl.h>

#include <functional>
#include <memory>

namespace services {
namespace {

// libcurl may deliver a body in several chunks, so each is appended. Returning a count other than
// the one received would make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

HttpResult Perform(const std::string& url, const std::string& caFile, const std::function<void(CURL*)>& setup) {
  // A local static runs the global setup once, before the first handle is made, even if several
  // threads arrive together.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  HttpResult result;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 10L);
  // Keeps libcurl from using signals for timeouts, which is needed when requests run on several
  // threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  if (!caFile.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, caFile.c_str());
  setup(curl.get());
  // A partly received body is discarded too, so callers never see half a reply.
  if (curl_easy_perform(curl.get()) != CURLE_OK) return {};
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
  char* type = nullptr;
  curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &type);
  // The string belongs to the handle and is null when the reply had no such header, so it is
  // copied before the handle goes.
  result.contentType = type ? type : "";
  return result;
}

}  // namespace

HttpClient::HttpClient(std::string baseUrl, std::string caFile)
    : baseUrl_(std::move(baseUrl)), caFile_(std::move(caFile)) {}

// Only values are escaped; names are written as given. The fields {a, "x y"} and {b, "1;2"} give
// "a=x%20y&b=1%3B2".
std::string HttpClient::Encode(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body += name + "=" + escaped;
    curl_free(escaped);
  }
  return body;
}

HttpResult HttpClient::PostForm(const std::string& path, const Fields& fields) const {
  return PostBody(path, Encode(fields), "application/x-www-form-urlencoded");
}

HttpResult HttpClient::PostBody(const std::string& path, const std::string& body,
                                const std::string& contentType) const {
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()), curl_slist_free_all);
  return Perform(baseUrl_ + path, caFile_, [&](CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // libcurl keeps this pointer without copying, so the body must live until the transfer ends.
    // The explicit size below lets it contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  });
}

HttpResult HttpClient::PostMultipart(const std::string& path, const Fields& fields) const {
  // Declared outside the callback because the transfer still reads the parts after the callback
  // returns; it is freed once Perform is done.
  curl_mime* mime = nullptr;
  HttpResult result = Perform(baseUrl_ + path, caFile_, [&](CURL* curl) {
    mime = curl_mime_init(curl);
    for (const auto& [name, value] : fields) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.c_str(), value.size());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  });
  curl_mime_free(mime);
  return result;
}

HttpResult HttpClient::Get(const std::string& path) const {
  return Perform(baseUrl_ + path, caFile_, [](CURL*) {});
}

}  // namespace services
