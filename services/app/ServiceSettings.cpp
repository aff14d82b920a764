/*
 * Turns command-line words into settings and checks that they fit together. Parse first expands
 * config files into words, then registers a callback for each option that writes into the fields,
 * lets OptionReader run them, and last checks rules that span several options. BaseUrl later
 * derives the printed address from the host, the TLS choice and the bound port. Option names
 * appear both in Parse and in the Usage text, so the two must be changed together.
 */
#include "services/app/ServiceSettings.h"

#include <filesystem>
#include <system_error>

#include "services/app/ServiceConfigFile.h"
#include "services/core/OptionReader.h"

#ifndef TRAMBLE_SERVICES_DATA_DIR
// The fallback is a relative path, so it works only from a matching working directory unless the
// build defines the macro.
#define TRAMBLE_SERVICES_DATA_DIR "services/data"
#endif

namespace services {
namespace {

// An installed service keeps its offers beside its binary
// (<prefix>/share/tramble-services); a build tree reads them from the sources.
std::string DefaultOffersFile() {
  namespace fs = std::filesystem;
  // With an error code passed in, the filesystem calls report failure instead of throwing, so a
  // system without /proc/self/exe simply falls through to the data directory.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A binary at /opt/t/bin/tramble-services looks for
    // /opt/t/bin/../share/tramble-services/offers.json, which lexically_normal shortens to
    // /opt/t/share/tramble-services/offers.json.
    fs::path installed = exe.parent_path() / ".." / "share" / "tramble-services" / "offers.json";
    if (fs::is_regular_file(installed, ec)) return installed.lexically_normal().string();
  }
  return std::string(TRAMBLE_SERVICES_DATA_DIR) + "/offers.json";
}

// Takes --config FILE out of the arguments and puts the file's options before
// the rest, so that the command line overrides the file.
bool ExpandConfig(const std::vector<std::string>& args, std::vector<std::string>& out, std::string& error) {
  // File words and other arguments are gathered apart, so the position of --config does not
  // matter: in "--port 1 --config f" the port from the command line still comes after the one from
  // f.
  std::vector<std::string> rest;
  std::vector<std::string> fromFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string path;
    if (args[i] == "--config") {
      if (i + 1 == args.size()) {
        error = "option --config needs a value";
        return false;
      }
      path = args[++i];
    } else if (args[i].rfind("--config=", 0) == 0) {
      // 9 is the length of "--config=".
      path = args[i].substr(9);
    } else {
      rest.push_back(args[i]);
      continue;
    }
    // Several files add to the same list in the order given, so a later file overrides an earlier
    // one.
    if (!ServiceConfigFile::Read(path, fromFile, error)) return false;
  }
  out = std::move(fromFile);
  out.insert(out.end(), rest.begin(), rest.end());
  return true;
}

}  // namespace

// The defaults in parentheses are plain text, not read from the fields: changing listCap in
// AppOptions, for example, leaves the 100 here as it was.
std::string ServiceSettings::Usage() {
  return "usage: tramble-services [options]\n"
         "  --host ADDR            listen address (127.0.0.1; a public one needs TLS)\n"
         "  --port N               port, 0 for any free one (8080)\n"
         "  --public-url URL       address the game reaches this service at (printed links)\n"
         "  --tls-cert FILE        PEM certificate chain: serve HTTPS\n"
         "  --tls-key FILE         PEM private key for --tls-cert\n"
         "  --allow-plain-http     listen on a public address without TLS (behind a TLS proxy)\n"
         "  --store sqlite|postgresql   storage backend (sqlite)\n"
         "  --sqlite-file PATH     SQLite database file (tramble-services.db)\n"
         "  --sqlite-sync full|normal   full: each commit synced to disk (full)\n"
         "  --postgres CONNINFO    libpq connection string; selects PostgreSQL\n"
         "  --offers FILE          missions and challenges pool (JSON)\n"
         "  --rate N               requests per second per client, 0 = no limit (20)\n"
         "  --burst N              requests a client may send at once (60)\n"
         "  --max-body BYTES       largest request body accepted (4096)\n"
         "  --list-cap N           most rows a list returns (100)\n"
         "  --threads N            request threads and database connections (32)\n"
         "  --idle-timeout S       close a connection silent for S seconds (10)\n"
         "  --max-connections N    open connections in all (4000)\n"
         "  --max-per-address N    open connections from one client address, 0 = no bound (256)\n"
         "  --add-picture NAME=FILE  store an avatar picture (PNG/JPEG, <= 128x128) and exit\n"
         "  --config FILE          read options from FILE (`name = value` lines); the command line wins\n"
         "  --help                 this text\n";
}

bool ServiceSettings::IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

bool ServiceSettings::Parse(const std::vector<std::string>& given, std::string& error) {
  std::vector<std::string> args;
  if (!ExpandConfig(given, args, error)) return false;
  // Set before the options are read, so that --offers can replace it.
  offersFile = DefaultOffersFile();
  OptionReader reader;
  // Each callback stores the value and returns whether it is acceptable. The value is stored even
  // when refused, so the settings must not be used after Parse returns false.
  reader.Value("--host", [&](const std::string& v) {
    http.host = v;
    return !v.empty();
  });
  reader.Value("--port", [&](const std::string& v) { return OptionReader::Whole(v, 0, 65535, http.port); });
  reader.Value("--public-url", [&](const std::string& v) {
    publicUrl = v;
    return v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0;
  });
  reader.Value("--tls-cert", [&](const std::string& v) {
    http.certFile = v;
    return !v.empty();
  });
  reader.Value("--tls-key", [&](const std::string& v) {
    http.keyFile = v;
    return !v.empty();
  });
  reader.Value("--store", [&](const std::string& v) {
    store.backend = v;
    return v == "sqlite" || v == "postgresql";
  });
  reader.Value("--sqlite-file", [&](const std::string& v) {
    store.sqliteFile = v;
    return !v.empty();
  });
  reader.Value("--sqlite-sync", [&](const std::string& v) {
    store.sqliteFullSync = v == "full";
    return v == "full" || v == "normal";
  });
  // Selects the backend as well, so --store is not needed beside it; a later "--store sqlite"
  // switches back. An empty string passes here and is caught by the check after reading.
  reader.Value("--postgres", [&](const std::string& v) {
    store.backend = "postgresql";
    store.postgresConninfo = v;
    return true;
  });
  reader.Value("--offers", [&](const std::string& v) {
    offersFile = v;
    return !v.empty();
  });
  reader.Value("--rate", [&](const std::string& v) { return OptionReader::Number(v, 0, 1e6, app.rate); });
  reader.Value("--burst", [&](const std::string& v) { return OptionReader::Number(v, 1, 1e6, app.burst); });
  reader.Value("--max-body",
               [&](const std::string& v) { return OptionReader::Whole<std::size_t>(v, 256, 1 << 20, http.maxBody); });
  reader.Value("--list-cap", [&](const std::string& v) { return OptionReader::Whole(v, 1, 1000, app.listCap); });
  // One number sizes both the request threads and the database connections, giving each thread a
  // connection to use.
  reader.Value("--threads", [&](const std::string& v) {
    bool ok = OptionReader::Whole(v, 1, 256, http.threads);
    store.connections = http.threads;
    return ok;
  });
  reader.Value("--idle-timeout",
               [&](const std::string& v) { return OptionReader::Whole(v, 1, 3600, http.idleSeconds); });
  reader.Value("--max-connections",
               [&](const std::string& v) { return OptionReader::Whole(v, 16, 1000000, http.maxConnections); });
  reader.Value("--max-per-address",
               [&](const std::string& v) { return OptionReader::Whole(v, 0, 1000000, http.maxPerAddress); });
  // Splits at the first '=', so "ann=pics/a=b.png" gives the name "ann" and the file
  // "pics/a=b.png"; "=x" and "x=" are refused. Repeating the option adds pictures instead of
  // replacing the earlier one.
  reader.Value("--add-picture", [&](const std::string& v) {
    auto equals = v.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == v.size()) return false;
    addPictures.emplace_back(v.substr(0, equals), v.substr(equals + 1));
    return true;
  });
  reader.Flag("--allow-plain-http", allowPlainHttp);
  if (!reader.Read(args, help, error)) return false;
  // Help skips the checks below, so the usage text can be had even with options that do not fit
  // together.
  if (help) return true;
  // The two sides differ exactly when one file is given without the other. Past this point
  // certFile alone tells whether TLS is on, which the next check and BaseUrl rely on.
  if (http.certFile.empty() != http.keyFile.empty()) {
    error = "--tls-cert and --tls-key go together";
    return false;
  }
  if (!IsLoopback(http.host) && http.certFile.empty() && !allowPlainHttp) {
    error = "refusing to serve plain HTTP on " + http.host +
            ": give --tls-cert and --tls-key (the game requires https off this machine), "
            "or --allow-plain-http behind a TLS proxy";
    return false;
  }
  if (store.backend == "postgresql" && store.postgresConninfo.empty()) {
    error = "PostgreSQL needs --postgres CONNINFO";
    return false;
  }
  return true;
}

std::string ServiceSettings::BaseUrl(int boundPort) const {
  // Returned as given, without the bound port: behind a proxy the outside address may have nothing
  // to do with it.
  if (!publicUrl.empty()) return publicUrl;
  std::string host = http.host.find(':') != std::string::npos ? "[" + http.host + "]" : http.host;
  return std::string(http.certFile.empty() ? "http" : "https") + "://" + host + ":" + std::to_string(boundPort);
}

}  // namespace services
