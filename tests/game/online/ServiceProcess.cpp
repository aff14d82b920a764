/*
 * Runs the real service as a child process for the length of a test. The constructor makes a
 * temporary folder, starts the service on a port of its own choosing and reads its links from a
 * pipe; the destructor stops it and then removes the folder. A setup step that fails leaves the
 * links empty, so a test has to check ok() before it uses them.
 */
#include "ServiceProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/state/Modules.h"

namespace {

// Reads lines from `fd` until five links came or 10 s passed.
std::map<std::string, std::string> ReadLinks(int fd) {
  std::map<std::string, std::string> links;
  std::string buffer;
  for (int waited = 0; links.size() < 5 && waited < 10000;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      waited += 100;
      continue;
    }
    char chunk[512];
    ssize_t n = read(fd, chunk, sizeof chunk);
    // End of file means that the child has closed its output, so waiting longer is pointless.
    if (n <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(n));
    // A line can arrive in two chunks; its unfinished part stays in the buffer until the line feed
    // comes.
    for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
      std::string line = buffer.substr(0, end);
      if (auto eq = line.find('='); eq != std::string::npos) links[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return links;
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& offersJson) {
  // mkdtemp writes the final name into this array, so it cannot be a string literal.
  char pattern[] = "/tmp/tramble-online-test-XXXXXX";
  if (!mkdtemp(pattern)) return;
  folder_ = pattern;
  std::string offers = TRAMBLE_SERVICES_OFFERS;
  if (!offersJson.empty()) {
    offers = folder_ + "/offers.json";
    std::FILE* file = std::fopen(offers.c_str(), "w");
    if (!file) return;
    std::fputs(offersJson.c_str(), file);
    std::fclose(file);
  }
  int out[2];
  if (pipe(out) != 0) return;
  const std::string db = folder_ + "/scores.db";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(TRAMBLE_SERVICES_BIN, TRAMBLE_SERVICES_BIN, "--port", "0", "--sqlite-file", db.c_str(), "--sqlite-sync",
          "normal", "--offers", offers.c_str(), "--rate", "0", static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit keeps the copied test process from running its exit
    // handlers.
    _exit(127);
  }
  // Without closing the parent's write end, a dead child would never show as end of file.
  close(out[1]);
  if (pid_ > 0) links_ = ReadLinks(out[0]);
  close(out[0]);
}

ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting for the exit ensures that the database is closed before its folder is removed.
    waitpid(pid_, &status, 0);
  }
  if (!folder_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
}

std::string ServiceProcess::baseUrl() const {
  const std::string& post = links_.at("linkPost");
  return post.substr(0, post.find("/score/"));
}

void ServiceProcess::pointGameAtIt() const {
  Modules::linkPost = link("linkPost");
  Modules::linkGetCountry = link("linkGetCountry");
  Modules::linkGetDataMultiplayer = link("linkGetDataMultiplayer");
  Modules::linkGetMissions = link("linkGetMissions");
  Modules::linkGetChallenge = link("linkGetChallenge");
}
