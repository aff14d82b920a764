/*
 * Runs the whole service inside the test process. Start builds store, app and server, each on top
 * of the one before, then binds and serves on a thread of its own; Stop takes them down in reverse
 * and does nothing when no server exists, so the destructor can call it after an explicit Stop.
 */
#include "ServiceHarness.h"

namespace services {

ServiceHarness::ServiceHarness(StoreOptions store, AppOptions app, HttpServerOptions http)
    : storeOptions_(std::move(store)),
      appOptions_(std::move(app)),
      httpOptions_(std::move(http)),
      pool_(OfferPool::Load(ShippedOffersFile())) {
  // These replace whatever the caller passed for host, port, threads and connections.
  httpOptions_.host = "127.0.0.1";
  httpOptions_.port = 0;
  httpOptions_.threads = 4;
  storeOptions_.connections = 4;
}

ServiceHarness::~ServiceHarness() { Stop(); }

std::string ServiceHarness::ShippedOffersFile() { return std::string(TRAMBLE_SERVICES_DATA_DIR) + "/offers.json"; }

void ServiceHarness::Start() {
  store_ = StoreFactory::Open(storeOptions_);
  app_ = std::make_unique<ServiceApp>(*store_, pool_, clock_, appOptions_);
  server_ = std::make_unique<HttpServer>(*app_, httpOptions_);
  // Binding first means port_ is set, and BaseUrl usable, by the time Start returns.
  port_ = server_->Bind();
  thread_ = std::thread([this] { server_->Run(); });
}

void ServiceHarness::Stop() {
  if (!server_) return;
  server_->Stop();
  thread_.join();
  server_.reset();
  app_.reset();
  store_.reset();
}

void ServiceHarness::Restart() {
  // Clock and offers survive, but the port may change, so BaseUrl has to be read again.
  Stop();
  Start();
}

std::string ServiceHarness::BaseUrl() const {
  return std::string(httpOptions_.certFile.empty() ? "http" : "https") + "://" +
         (httpOptions_.certFile.empty() ? "127.0.0.1" : "localhost") + ":" + std::to_string(port_);
}

}  // namespace services
