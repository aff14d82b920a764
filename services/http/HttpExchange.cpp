/*
 * Carries one request from its head to its reply: Screen checks the head, Take collects the body,
 * Gather turns query and body into a ServiceRequest, Handle runs the app on it and Send queues the
 * answer. The steps meet in reply_: once a refusal is set there, Gather yields nothing and Send
 * delivers it. early_ marks refusals made before the whole body was taken in. Gather and Send use
 * the connection while Handle leaves it alone, which lets Handle run on another thread.
 */
#include "services/http/HttpExchange.h"

#include "services/app/ServiceApp.h"
#include "services/core/Log.h"
#include "services/http/UrlEncodedForm.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <strings.h>

#include <charconv>
#include <set>
#include <utility>
#include <vector>

namespace services {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Returning MHD_YES keeps the iteration going; a query name without "=" comes with a null value
// and is stored as empty.
MHD_Result CollectHeader(void* out, MHD_ValueKind, const char* key, const char* value) {
  static_cast<Pairs*>(out)->emplace_back(key ? key : "", value ? value : "");
  return MHD_YES;
}

// Multipart parts arrive in pieces; a piece at offset 0 starts a new field.
MHD_Result CollectPart(void* out, MHD_ValueKind, const char* key, const char*, const char*, const char*,
                       const char* data, uint64_t offset, size_t size) {
  auto& parts = *static_cast<Pairs*>(out);
  // The check for an empty list guarantees that back() below has an entry, whatever offset the
  // first piece carries.
  if (offset == 0 || parts.empty()) parts.emplace_back(key ? key : "", std::string());
  parts.back().second.append(data ? data : "", size);
  return MHD_YES;
}

std::string ClientOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return "unknown";
  char text[INET6_ADDRSTRLEN] = "";
  const sockaddr* address = info->client_addr;
  if (address->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  else if (address->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  return text;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

}  // namespace

HttpExchange::HttpExchange(ServiceApp& app, MHD_Connection* connection, const char* path, const char* method,
                           const char* version, std::size_t maxBody)
    : app_(app),
      connection_(connection),
      path_(path ? path : "/"),
      method_(method ? method : ""),
      version_(version ? version : ""),
      client_(ClientOf(connection)),
      maxBody_(maxBody) {}

std::string HttpExchange::Header(const char* name) const {
  const char* value = MHD_lookup_connection_value(connection_, MHD_HEADER_KIND, name);
  return value ? value : "";
}

// What HTTP/1.1 says a server must refuse: two differing lengths (which one
// frames the body?) and a request without Host.
std::optional<ServiceReply> HttpExchange::Malformed() const {
  Pairs headers;
  MHD_get_connection_values(connection_, MHD_HEADER_KIND, &CollectHeader, &headers);
  // The set folds equal texts into one, so "5" sent twice passes while "5" and "7" are refused.
  std::set<std::string> lengths;
  bool host = false;
  for (const auto& [name, value] : headers) {
    if (strcasecmp(name.c_str(), MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) lengths.insert(value);
    host = host || strcasecmp(name.c_str(), MHD_HTTP_HEADER_HOST) == 0;
  }
  if (lengths.size() > 1 || (!host && version_ == MHD_HTTP_VERSION_1_1))
    return ServiceApp::Refusal(path_, 400, "malformed");
  return std::nullopt;
}

bool HttpExchange::Screen() {
  // The order decides which refusal wins: Admit is not asked about a malformed head, and a length
  // that is too large replaces neither earlier answer.
  reply_ = Malformed();
  if (!reply_) reply_ = app_.Admit(client_, path_);
  std::string declared = Header(MHD_HTTP_HEADER_CONTENT_LENGTH);
  std::size_t length = 0;
  auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
  // A number too big for size_t comes back as an error and counts as too long. Without the header
  // nothing is refused here, and Take enforces the limit as the body arrives.
  bool tooLong = !declared.empty() && (error != std::errc() || length > maxBody_);
  if (!reply_ && tooLong) reply_ = ServiceApp::Refusal(path_, 413, "too large");
  early_ = reply_.has_value();
  return !early_;
}

bool HttpExchange::Take(const char* data, std::size_t size) {
  // Checked before storing, so body_ never outgrows the limit: with maxBody_ 4096 and 4000 bytes
  // held, 96 more fit and 97 are refused.
  if (body_.size() + size > maxBody_) {
    reply_ = ServiceApp::Refusal(path_, 413, "too large");
    early_ = true;
    return false;
  }
  body_.append(data, size);
  return true;
}

bool HttpExchange::ReadBodyFields(FormFields& fields) const {
  std::string type = Header(MHD_HTTP_HEADER_CONTENT_TYPE);
  if (StartsWithNoCase(type, MHD_HTTP_POST_ENCODING_FORM_URLENCODED)) return UrlEncodedForm::Parse(body_, fields);
  if (!StartsWithNoCase(type, MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA))
    return true;  // no form: only the query's fields
  Pairs parts;
  MHD_PostProcessor* parser = MHD_create_post_processor(connection_, 1024, &CollectPart, &parts);
  if (!parser) return false;
  bool ok = body_.empty() || MHD_post_process(parser, body_.data(), body_.size()) == MHD_YES;
  // Destroying the parser also finishes the last part and reports an incomplete body, so it comes
  // before parts is read and its result counts. It stands left of && to run even after a failed
  // parse.
  ok = MHD_destroy_post_processor(parser) == MHD_YES && ok;
  for (const auto& [name, value] : parts) fields.Add(name, value);
  return ok;
}

std::optional<ServiceRequest> HttpExchange::Gather() {
  if (reply_) return std::nullopt;
  ServiceRequest request;
  request.method = method_;
  request.path = path_;
  request.client = client_;
  Pairs query;
  MHD_get_connection_values(connection_, MHD_GET_ARGUMENT_KIND, &CollectHeader, &query);
  // Query and body fields share one FormFields, so a name sent in both reads as absent.
  for (const auto& [name, value] : query) request.fields.Add(name, value);
  if (!ReadBodyFields(request.fields)) {
    reply_ = ServiceApp::Refusal(path_, 400, "malformed");
    return std::nullopt;
  }
  return request;
}

void HttpExchange::Handle(const ServiceRequest& request) {
  // An exception leaving a pool thread would end the process, so it becomes a 500 here; its text
  // goes to the log and not to the client.
  try {
    reply_ = app_.Handle(request);
  } catch (const std::exception& error) {
    Log::Line("internal error on " + path_ + ": " + error.what());
    reply_ = ServiceApp::Refusal(path_, 500, "internal error");
  }
}

bool HttpExchange::Send() {
  const ServiceReply reply = reply_.value_or(ServiceApp::Refusal(path_, 500, "internal error"));
  // The library must copy the body, because reply is gone once this function returns while the
  // bytes may be sent later.
  MHD_Response* response =
      MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
  if (!response) return false;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
  MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, reply.cacheControl.c_str());
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  // A body left unread cannot be skipped reliably: the connection ends here.
  if (early_) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  bool queued = MHD_queue_response(connection_, static_cast<unsigned>(reply.status), response) == MHD_YES;
  // Gives up only this function's reference; a queued response lives until the library is done
  // with it.
  MHD_destroy_response(response);
  return queued;
}

bool HttpExchange::SendFailure() {
  reply_ = ServiceApp::Refusal(path_, 500, "internal error");
  return Send();
}

}  // namespace services
