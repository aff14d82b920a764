/*
 * Decides whether an address may be fetched by letting libcurl split it and then judging scheme
 * and host. refusal and isLoopbackUrl share split, so both see the same lower-case parts, and both
 * leave the test of a local host to isLoopbackHost.
 */
#include "engine/platform/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine::platform {
namespace {

struct UrlParts {
  std::string scheme;
  std::string host;
  bool ok = false;
};

std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// libcurl allocates the text, so it is copied and then released with curl_free. A part that is
// absent comes back empty.
std::string part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return {};
  std::string out = text;
  curl_free(text);
  return out;
}

UrlParts split(std::string_view address) {
  UrlParts parts;
  // This comes before c_str below, where an embedded NUL would cut the address short and only its
  // beginning would be judged.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return parts;
  std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) return parts;
  parts.scheme = lower(part(url.get(), CURLUPART_SCHEME));
  parts.host = lower(part(url.get(), CURLUPART_HOST));
  // Both parts are required, so an address without a host counts as invalid before its scheme is
  // looked at.
  parts.ok = !parts.scheme.empty() && !parts.host.empty();
  return parts;
}

}  // namespace

bool UrlPolicy::isLoopbackHost(std::string_view host) {
  std::string name = lower(std::string(host));
  if (name == "localhost") return true;
  // libcurl keeps the brackets around an IPv6 host, while a caller may pass the bare form.
  if (name == "[::1]" || name == "::1") return true;
  in_addr v4{};
  return inet_pton(AF_INET, name.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool UrlPolicy::isLoopbackUrl(std::string_view url) {
  UrlParts parts = split(url);
  return parts.ok && isLoopbackHost(parts.host);
}

std::string UrlPolicy::refusal(std::string_view url) {
  if (url.empty()) return "no address is set";
  UrlParts parts = split(url);
  if (!parts.ok) return "the address is not a valid URL";
  if (parts.scheme == "https") return {};
  if (parts.scheme == "http") {
    if (isLoopbackHost(parts.host)) return {};
    return "plain http is allowed only on this machine; use https";
  }
  return "only https addresses are fetched";
}

}  // namespace engine::platform
