/*
 * Runs the process from options to exit code. Run parses the settings, starts the signal watcher,
 * opens the store and hands it to ImportPictures or Serve. The signal handler and Serve share a
 * server pointer and a stop flag under one mutex, so that a stop request counts whether it comes
 * before or after the server is registered.
 */
#include "services/app/ServiceProgram.h"

#include "services/app/PictureFile.h"
#include "services/app/ServiceLinks.h"
#include "services/app/ServiceSettings.h"
#include "services/core/Log.h"
#include "services/core/SystemClock.h"
#include "services/http/HttpServer.h"
#include "services/http/SignalWatcher.h"

#include <cstdio>
#include <iostream>
#include <mutex>

namespace services {
namespace {

// The signal thread may stop the server only while it exists.
std::mutex serverMutex;
// Remembers a signal that arrives while no server is registered, for instance while the store is
// still opening; SetActiveServer acts on it later.
bool stopping = false;
HttpServer* activeServer = nullptr;

void OnStopSignal(int) {
  Log::Line("stop signal: finishing the requests in progress");
  std::lock_guard lock(serverMutex);
  stopping = true;
  if (activeServer) activeServer->Stop();
}

void SetActiveServer(HttpServer* server) {
  std::lock_guard lock(serverMutex);
  activeServer = server;
  // Here Stop comes before Run, so HttpServer has to honour a stop made in that order.
  if (server && stopping) server->Stop();
}

}  // namespace

// Exit codes: 2 for bad options, 1 when the store cannot be opened, 0 for help; otherwise the code
// of the import or of serving.
int ServiceProgram::Run(const std::vector<std::string>& args) {
  ServiceSettings settings;
  std::string error;
  if (!settings.Parse(args, error)) {
    std::cerr << "tramble-services: " << error << "\n" << ServiceSettings::Usage();
    return 2;
  }
  if (settings.help) {
    std::cout << ServiceSettings::Usage();
    return 0;
  }
  // Before any other thread exists, so that only the watcher sees SIGTERM.
  auto watcher = std::make_unique<SignalWatcher>(OnStopSignal);
  std::unique_ptr<ScoreStore> store;
  try {
    store = StoreFactory::Open(settings.store);
  } catch (const StoreError& failure) {
    Log::Line(failure.what());
    return 1;
  }
  int code = settings.addPictures.empty() ? Serve(settings, *store) : ImportPictures(settings, *store);
  watcher.reset();
  Log::Line("stopped");
  return code;
}

int ServiceProgram::ImportPictures(const ServiceSettings& settings, ScoreStore& store) {
  PictureService pictures(store);
  int failures = 0;
  for (const auto& [name, path] : settings.addPictures) {
    std::string bytes;
    // An empty refusal means success, so Import runs only if the file was read, and either step's
    // reason reaches the same log line.
    std::string refusal = PictureFile::Read(path, PictureService::maxBytes, bytes);
    if (refusal.empty()) refusal = pictures.Import(name, bytes);
    if (!refusal.empty()) {
      Log::Line("picture " + name + " not added: " + refusal);
      ++failures;
      // One bad picture does not stop the rest: with three given and one refused, two are added
      // and the exit code is 1.
      continue;
    }
    std::cout << settings.BaseUrl(settings.http.port) << "/pictures/" << name << std::endl;
  }
  return failures == 0 ? 0 : 1;
}

int ServiceProgram::Serve(const ServiceSettings& settings, ScoreStore& store) {
  SystemClock clock;
  OfferPool pool = OfferPool::Load(settings.offersFile);
  Log::Line("offers: " + std::to_string(pool.Missions().size()) + " missions, " +
            std::to_string(pool.Challenges().size()) + " challenges from " + settings.offersFile);
  try {
    ServiceApp app(store, pool, clock, settings.app);
    // Declared after app, so it is destroyed first and never outlives the app it was given.
    HttpServer server(app, settings.http);
    int port = server.Bind();
    // Port 0 asks for any free port, so the real address is known only after Bind. It is set
    // before Run so that the status page shows links that work.
    app.SetBaseUrl(settings.BaseUrl(port));
    SetActiveServer(&server);
    for (const auto& line : ServiceLinks::Lines(settings.BaseUrl(port))) std::cout << line << "\n";
    // Run blocks until the server stops, and output to a pipe is buffered, so without the flush a
    // reader could wait for the links until exit.
    std::cout.flush();
    Log::Line("serving on " + settings.http.host + ":" + std::to_string(port) + (server.IsTls() ? " (https)" : "") +
              " with the " + store.BackendName() + " store");
    server.Run();
    // Clears the pointer while the server is still alive; the shared mutex makes this wait for a
    // handler that is in the middle of Stop.
    SetActiveServer(nullptr);
  } catch (const std::exception& failure) {
    SetActiveServer(nullptr);
    Log::Line(failure.what());
    return 1;
  }
  return 0;
}

}  // namespace services
