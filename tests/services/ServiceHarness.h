#pragma once

#include "ManualClock.h"

#include "services/app/ServiceApp.h"
#include "services/http/HttpServer.h"
#include "services/offers/OfferPool.h"
#include "services/store/StoreFactory.h"

#include <memory>
#include <thread>

namespace services {

// The service running in the test process on a free loopback port, with a
// clock the test controls. Restart keeps the database.
class ServiceHarness {
 public:
  ServiceHarness(StoreOptions store, AppOptions app, HttpServerOptions http = {});
  ~ServiceHarness();

  void Start();
  void Stop();
  void Restart();

  std::string BaseUrl() const;
  int Port() const { return port_; }
  ScoreStore& Store() { return *store_; }
  ServiceApp& App() { return *app_; }
  ManualClock& Clock() { return clock_; }

  static std::string ShippedOffersFile();

 private:
  StoreOptions storeOptions_;
  AppOptions appOptions_;
  HttpServerOptions httpOptions_;
  ManualClock clock_;
  OfferPool pool_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ServiceApp> app_;
  std::unique_ptr<HttpServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace services
