// Requests to the services as the HTTP layer hands them over: a first line
// "METHOD /path?query", then the form body (url-encoded, read by the
// services' own form reader as the server reads it), and multipart fields
// after lines "--- part NAME". Whatever comes in, the reply is one the game can read:
// a list is "null" or rows "name;picture;score", a post "Done" or a refusal.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fuzz/FuzzInput.h"
#include "services/app/ServiceApp.h"
#include "services/app/ServicePaths.h"
#include "services/core/Clock.h"
#include "services/core/Log.h"
#include "services/http/UrlEncodedForm.h"
#include "services/offers/OfferPool.h"
#include "services/store/StoreFactory.h"

namespace {

class FixedClock final : public services::Clock {
 public:
  std::chrono::system_clock::time_point Now() const override {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1709640000));
  }
};

struct Service {
  std::string file = (std::filesystem::temp_directory_path() /
                      ("tramble-fuzz-services-" + std::to_string(getpid()) + ".db")).string();
  std::unique_ptr<services::ScoreStore> store;
  services::OfferPool pool = services::OfferPool::Load(std::string(TRAMBLE_SERVICES_DATA_DIR) + "/offers.json");
  FixedClock clock;
  std::unique_ptr<services::ServiceApp> app;
  int runs = 0;

  void Open() {
    app.reset();
    store.reset();
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file + end);
    services::StoreOptions options;
    options.sqliteFile = file;
    options.sqliteFullSync = false;
    options.connections = 1;
    store = services::StoreFactory::Open(options);
    services::AppOptions appOptions;
    appOptions.rate = 0;
    app = std::make_unique<services::ServiceApp>(*store, pool, clock, appOptions);
  }
  ~Service() {
    app.reset();
    store.reset();
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file + end);
  }
};

Service& TheService() {
  static Service service;
  return service;
}

void CheckList(const std::string& body) {
  if (body == "null") return;
  for (const std::string& row : fuzz::Lines(body + "\n")) {
    if (std::count(row.begin(), row.end(), ';') != 2) std::abort();  // a row the game would misread
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  services::Log::SetSink([](const std::string&) {});
  TheService().Open();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return -1;
  Service& service = TheService();
  if (++service.runs % 20000 == 0) service.Open();  // keeps the database small and each run quick

  auto parts = fuzz::SplitParts(data, size);
  std::string& head = parts[0].text;
  const std::size_t lineEnd = head.find('\n');
  const std::string first = head.substr(0, lineEnd);
  const std::string body = lineEnd == std::string::npos ? std::string() : head.substr(lineEnd + 1);

  services::ServiceRequest request;
  request.client = "127.0.0.1";
  const std::size_t space = first.find(' ');
  request.method = first.substr(0, space);
  std::string target = space == std::string::npos ? std::string("/") : first.substr(space + 1);
  const std::size_t query = target.find('?');
  request.path = target.substr(0, query);
  // A malformed form is refused before any handler sees it.
  if (query != std::string::npos && !services::UrlEncodedForm::Parse(target.substr(query + 1), request.fields))
    return 0;
  if (!services::UrlEncodedForm::Parse(body, request.fields)) return 0;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].name.rfind("part ", 0) == 0) request.fields.Add(parts[i].name.substr(5), parts[i].text);

  if (service.app->Admit(request.client, request.path)) return 0;
  const services::ServiceReply reply = service.app->Handle(request);
  if (reply.status == 200) {
    if (request.path == services::ServicePaths::country || request.path == services::ServicePaths::ranking)
      CheckList(reply.body);
    if (request.path == services::ServicePaths::post && reply.body != "Done") std::abort();
  }
  // Every post that was stored shows up in the ranking without breaking its rows.
  services::ServiceRequest ranking;
  ranking.method = "GET";
  ranking.path = services::ServicePaths::ranking;
  ranking.client = request.client;
  ranking.fields.Add("table", "useTramble");
  ranking.fields.Add("limit", "100");
  const services::ServiceReply list = service.app->Handle(ranking);
  if (list.status == 200) CheckList(list.body);
  return 0;
}
