/*
 * Runs a private PostgreSQL server for the tests. Shared finds the installed binaries and builds
 * the single instance, whose constructor makes a folder, runs initdb in it, starts the server and
 * waits until it answers. NewDatabase then gives each caller its own database on that server. The
 * instance is a static, so its destructor stops the server and removes the folder when the program
 * exits.
 */
#include "TestPostgres.h"

#include <libpq-fe.h>

#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace services {
namespace {

namespace fs = std::filesystem;

// Returns the greatest path as text among the folders holding both programs, so 16 wins over 15. A
// missing parent folder sets error and skips the loop, which leaves the result empty.
std::string FindBinDir() {
  std::error_code error;
  std::string best;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    fs::path bin = entry.path() / "bin";
    if (fs::exists(bin / "initdb") && fs::exists(bin / "postgres") && bin.string() > best) best = bin.string();
  }
  return best;
}

// Binding to port 0 makes the kernel pick an unused port, which getsockname reads back. The socket
// is closed so that the server can bind the port itself.
int FreeLoopbackPort() {
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  close(sock);
  return ntohs(address.sin_port);
}

// As root, the child drops to "postgres" itself (rather than through setpriv)
// so that the parent-death signal, which a change of user clears, can be set
// after it: a test program that crashes takes its server down with it.
void BecomePostgresUser() {
  if (geteuid() != 0) return;
  passwd* user = getpwnam("postgres");
  if (!user || initgroups("postgres", user->pw_gid) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)
    _exit(126);
}

// Runs a program, as "postgres" when we are root; returns its pid.
pid_t Spawn(std::vector<std::string> args, const std::string& logFile) {
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    BecomePostgresUser();
    prctl(PR_SET_PDEATHSIG, SIGINT);
    // If the parent died before prctl took effect, no signal would ever come; a changed parent pid
    // reveals that.
    if (getppid() != parent) _exit(125);
    // Opened after the change of user, so the log belongs to the user the program runs as. Append
    // mode keeps initdb's output when the server writes to the same file.
    FILE* log = std::fopen(logFile.c_str(), "a");
    if (log) {
      dup2(fileno(log), STDOUT_FILENO);
      dup2(fileno(log), STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and static destructors that the
    // child inherited from the test program.
    _exit(127);
  }
  return pid;
}

// Gives the exit code, or -1 when a signal ended the process, so a crash never looks like success.
int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::unique_ptr<TestPostgres>& Instance() {
  static std::unique_ptr<TestPostgres> instance;
  return instance;
}

}  // namespace

std::string TestPostgres::SkipReason() {
  return "PostgreSQL binaries not found under /usr/lib/postgresql/*/bin (Debian package postgresql)";
}

TestPostgres* TestPostgres::Shared() {
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so the start is tried once per program even if the constructor
    // throws.
    tried = true;
    std::string bin = FindBinDir();
    if (!bin.empty()) Instance().reset(new TestPostgres(bin));
  }
  return Instance().get();
}

TestPostgres::TestPostgres(const std::string& binDir) {
  char pattern[] = "/tmp/tramble-pg-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder for PostgreSQL");
  folder_ = pattern;
  std::string data = folder_ + "/data";
  std::string log = folder_ + "/server.log";
  if (geteuid() == 0) {
    passwd* user = getpwnam("postgres");
    if (!user) throw std::runtime_error("running as root, but there is no \"postgres\" user to run PostgreSQL as");
    // mkdtemp makes the folder accessible to its owner only, so without this initdb, running as
    // postgres, could not create anything in it.
    if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
      throw std::runtime_error("cannot hand " + folder_ + " to the postgres user");
  }
  // The superuser name must match the user in Conninfo; trust authentication is why no password
  // appears there.
  if (Wait(Spawn({binDir + "/initdb", "-D", data, "-A", "trust", "-U", "tramble", "--no-sync"}, log)) != 0)
    throw std::runtime_error("initdb failed; see " + log);
  port_ = FreeLoopbackPort();
  pid_ = Spawn({binDir + "/postgres", "-D", data, "-p", std::to_string(port_), "-k", folder_, "-c",
                "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "max_connections=200"},
               log);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (PQping(Conninfo("postgres").c_str()) != PQPING_OK) {
    // Gives up after 30 seconds, or at once when waitpid reports that the server has already
    // exited.
    if (std::chrono::steady_clock::now() > deadline || waitpid(pid_, nullptr, WNOHANG) == pid_)
      throw std::runtime_error("PostgreSQL did not start; see " + log);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

TestPostgres::~TestPostgres() {
  if (pid_ > 0) {
    kill(pid_, SIGINT);  // fast shutdown: ends open sessions
    Wait(pid_);
  }
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::string TestPostgres::Conninfo(const std::string& database) const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " user=tramble dbname=" + database + " connect_timeout=5";
}

std::string TestPostgres::NewDatabase() {
  std::string name = "test" + std::to_string(++databases_);
  PGconn* conn = PQconnectdb(Conninfo("postgres").c_str());
  PGresult* result = PQexec(conn, ("CREATE DATABASE " + name).c_str());
  // A failed connection ends here too, since PQresultStatus gives a fatal error for a null result.
  // Both handles are released before the throw.
  bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error("cannot create database " + name);
  return Conninfo(name);
}

}  // namespace services
