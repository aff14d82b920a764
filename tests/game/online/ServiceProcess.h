#pragma once
// tramble-services as a player runs it: the real program on a free loopback
// port with its SQLite store in a temporary folder. The links it prints go
// into the game's settings.
#include <sys/types.h>
#include <map>
#include <string>

class ServiceProcess {
 public:
  // Starts it (on the shipped offers, or on a pool written from `offersJson`);
  // `ok()` tells whether it came up.
  explicit ServiceProcess(const std::string& offersJson = {});
  ~ServiceProcess();  // SIGTERM, then waits for it
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  bool ok() const { return links_.size() == 5; }
  const std::string& link(const std::string& name) const { return links_.at(name); }
  std::string baseUrl() const;
  // Copies the printed links into Modules.
  void pointGameAtIt() const;

 private:
  std::string folder_;
  pid_t pid_ = -1;
  std::map<std::string, std::string> links_;
};
