/*
 * Holds one table of settings, each kept as text with its kind, bounds and source; the getters
 * parse that text on each call. Settings must be defined before load(), since set() refuses
 * unknown names. load() passes the file, the environment and the command line through set() in
 * that order, so a later layer replaces an earlier one. It stops at the first error and leaves the
 * values applied so far in place. Errors come back as strings, empty meaning success.
 */
#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  // Blank text has no first character to find and gives an empty string. For " ab " a is 1 and b
  // is 2, so two characters are kept.
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string numberText(double x);

std::string outOfRange(const Settings::Entry& e) {
  // The wording in words takes the place of the numeric bounds when there is one.
  if (!e.allowed.empty()) return "must be " + e.allowed;
  return "must be between " + numberText(e.min) + " and " + numberText(e.max);
}

std::string checkKind(const Settings::Entry& e, const std::string& v) {
  switch (e.kind) {
    case Settings::Kind::String: return {};
    case Settings::Kind::Bool:
      if (v == "0" || v == "1" || v == "true" || v == "false") return {};
      return "expects true, false, 1 or 0";
    case Settings::Kind::Int: {
      long long x = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
      // from_chars takes neither leading blanks nor a plus sign, so " 5" and "+5" fail; comparing
      // p with the end rejects "5x".
      if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return "expects a whole number";
      // The bounds of an Int come from int parameters, so a value that passes also fits the int
      // that getInt() returns.
      if (x < e.min || x > e.max) return outOfRange(e);
      return {};
    }
    case Settings::Kind::Float: {
      // The whole text must be the number: "0.5\0junk" is no more 0.5 than "0.5junk" is.
      double x = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
      // from_chars also reads "inf" and "nan". A NaN would slip through both range comparisons
      // below, so it has to be refused here.
      if (v.empty() || ec != std::errc() || p != v.data() + v.size() || !std::isfinite(x)) return "expects a number";
      if (x < e.min || x > e.max) return outOfRange(e);
      return {};
    }
  }
  return {};
}

std::string check(const Settings::Entry& e, const std::string& v) {
  std::string err = checkKind(e, v);
  // The extra check runs only after kind and range have passed, so it can rely on well-formed
  // text.
  return err.empty() && e.extraCheck ? e.extraCheck(v) : err;
}

void define(const std::string& name, Settings::Kind kind, const std::string& def, double min, double max,
            const std::string& help, std::map<std::string, Settings::Entry>& all) {
  auto it = all.find(name);
  if (it != all.end()) return;  // defining twice keeps the first (and any value already set)
  Settings::Entry e;
  e.name = name;
  e.kind = kind;
  // The default is stored without being checked against the bounds.
  e.value = e.defaultValue = def;
  e.min = min;
  e.max = max;
  e.help = help;
  all[name] = e;
}

// The settings file's text: only a regular file, only up to the bound, and
// never blocking on a pipe put in its place. Empty `why` with no text: there
// is no file, which is normal.
std::string readSettingsFile(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, which also counts as having no
    // file.
    if (errno != ENOENT && errno != ENOTDIR) why = std::strerror(errno);
    return {};
  }
  struct stat info {};
  std::string text;
  // Asks about the open descriptor, not the path, so the file examined is the one read below.
  if (::fstat(fd, &info) != 0)
    why = std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    why = "it is a folder";
  else if (!S_ISREG(info.st_mode))
    why = "it is not a regular file";
  else if (static_cast<std::size_t>(info.st_size) > Settings::maxFileBytes)
    why = "it is larger than " + std::to_string(Settings::maxFileBytes >> 10) + " KiB";
  char buffer[4096];
  while (why.empty()) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Checked again while reading, because the file can grow after fstat or hold more than its
    // reported size.
    if (text.size() > Settings::maxFileBytes)
      why = "it is larger than " + std::to_string(Settings::maxFileBytes >> 10) + " KiB";
  }
  ::close(fd);
  // After a failure the part already read is dropped, so half a file is never applied.
  return why.empty() ? text : std::string();
}

std::string numberText(double x) {
  std::ostringstream o;
  // Stream formatting drops trailing zeros: 0.5 gives "0.5", where std::to_string would give
  // "0.500000".
  o << x;
  return o.str();
}

std::string floatText(float f) {
  std::ostringstream o;
  o << f;
  return o.str();
}

}  // namespace

std::map<std::string, Settings::Entry>& Settings::entries() {
  // Built on first use, so a setting can be defined during static initialisation. A map keeps its
  // entries in name order and leaves references to them valid as others are added.
  static std::map<std::string, Entry> e;
  return e;
}

void Settings::defineString(const std::string& name, const std::string& def, const std::string& help) {
  define(name, Kind::String, def, 0, 0, help, entries());
}
void Settings::defineInt(const std::string& name, int def, int min, int max, const std::string& help) {
  define(name, Kind::Int, std::to_string(def), min, max, help, entries());
}
void Settings::defineFloat(const std::string& name, float def, float min, float max, const std::string& help) {
  define(name, Kind::Float, floatText(def), min, max, help, entries());
}
void Settings::defineBool(const std::string& name, bool def, const std::string& help) {
  define(name, Kind::Bool, def ? "true" : "false", 0, 1, help, entries());
}

void Settings::setCheck(const std::string& name, Check check) {
  // Only stored here: the current value is not tested, and an unknown name is ignored.
  if (auto it = entries().find(name); it != entries().end()) it->second.extraCheck = std::move(check);
}

std::string Settings::narrowRange(const std::string& name, int min, int max, const std::string& allowed) {
  auto it = entries().find(name);
  if (it == entries().end() || it->second.kind != Kind::Int) return {};
  Entry& e = it->second;
  // The new bounds stay even when the check below fails, and the value is left as it was, so the
  // caller has to act on the error.
  e.min = min;
  e.max = max;
  e.allowed = allowed;
  // A default is not held against the new bounds; only a value somebody gave is. With allowed "0
  // or 1", a given "5" yields an error ending in "must be 0 or 1".
  if (e.source == "default") return {};
  std::string err = check(e, e.value);
  return err.empty() ? err : "setting '" + name + "' = '" + e.value + "' (from " + e.source + ") " + err;
}

std::string Settings::rangeText(const Entry& e) {
  if (!e.allowed.empty()) return e.allowed;
  if (e.kind == Kind::Int || e.kind == Kind::Float) return numberText(e.min) + " to " + numberText(e.max);
  return {};
}

bool Settings::isDefined(const std::string& name) { return entries().count(name) != 0; }

std::string Settings::getString(const std::string& name) {
  auto it = entries().find(name);
  if (it == entries().end()) {
    log("setting '", name, "' is not defined");
    return {};
  }
  return it->second.value;
}
// An undefined name is logged and gives empty text, which reads as 0 here and in getFloat(), and
// as false in getBool().
int Settings::getInt(const std::string& name) { return std::atoi(getString(name).c_str()); }
float Settings::getFloat(const std::string& name) { return std::strtof(getString(name).c_str(), nullptr); }
bool Settings::getBool(const std::string& name) {
  std::string v = getString(name);
  return v == "1" || v == "true";
}

std::string Settings::set(const std::string& name, const std::string& value, const std::string& source) {
  auto it = entries().find(name);
  if (it == entries().end()) return "unknown setting '" + name + "' (from " + source + ")";
  // Checked before anything is stored, so a refused value leaves the old value and source
  // untouched.
  std::string err = check(it->second, value);
  if (!err.empty()) return "setting '" + name + "' = '" + value + "' (from " + source + ") " + err;
  it->second.value = value;
  it->second.source = source;
  return {};
}

std::string Settings::environmentName(const std::string& name) {
  std::string out = "TRAMBLE_";
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The character functions are undefined for negative values, which a plain char may hold.
    unsigned char c = static_cast<unsigned char>(name[i]);
    // A break goes only between a lower-case letter and a capital: "mapURL2" becomes
    // TRAMBLE_MAP_URL2, while "level2Map" becomes TRAMBLE_LEVEL2MAP.
    if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) out += '_';
    out += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return out;
}

std::string Settings::defaultFilePath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A variable set to nothing counts as unset. With neither variable the path is empty, which
  // load() takes as no file.
  if (xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.config";
  else
    return {};
  return base + "/tramble/settings.ini";
}

std::string Settings::load(const Overrides& o, std::vector<std::string>* warnings) {
  std::string why;
  std::string text = o.filePath.empty() ? std::string() : readSettingsFile(o.filePath, why);
  if (!why.empty() && warnings) warnings->push_back("settings file " + o.filePath + " skipped: " + why);
  if (!text.empty()) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::string t = trim(line);
      // Section headings are skipped like comments, so they do not affect the names below them.
      if (t.empty() || t[0] == '#' || t[0] == ';' || t[0] == '[') continue;
      auto eq = t.find('=');
      std::string where = o.filePath + ":" + std::to_string(number);
      if (eq == std::string::npos) return where + ": expected name = value";
      // Splits at the first equals sign, so "a = b=c" sets a to "b=c". The file and line number
      // become the source shown in later errors.
      std::string err = set(trim(t.substr(0, eq)), trim(t.substr(eq + 1)), where);
      if (!err.empty()) return err;
    }
  }
  std::map<std::string, std::string> byEnv;
  // The change to capitals loses the original spelling, so a variable cannot be turned back into a
  // setting name; every name is converted forward and looked up instead.
  for (const auto& [name, e] : entries()) byEnv[environmentName(name)] = name;
  for (const auto& kv : o.environment) {
    auto eq = kv.find('=');
    // rfind from position 0 tests whether the text starts with the prefix.
    if (eq == std::string::npos || kv.rfind("TRAMBLE_", 0) != 0) continue;
    std::string key = kv.substr(0, eq);
    auto it = byEnv.find(key);
    if (it == byEnv.end()) {
      // The environment is shared with other tools; an unknown name is only noted.
      if (warnings) warnings->push_back("environment variable " + key + " names no setting; ignored");
      continue;
    }
    // Unlike values from the file, these and the command line's are not trimmed: " 5" is refused
    // for an Int.
    std::string err = set(it->second, kv.substr(eq + 1), "environment " + key);
    if (!err.empty()) return err;
  }
  for (const auto& kv : o.commandLine) {
    auto eq = kv.find('=');
    if (eq == std::string::npos) return "--set " + kv + ": expected name=value";
    std::string err = set(kv.substr(0, eq), kv.substr(eq + 1), "--set");
    if (!err.empty()) return err;
  }
  return {};
}

std::vector<Settings::Entry> Settings::all() {
  std::vector<Entry> out;
  for (const auto& [n, e] : entries()) out.push_back(e);
  return out;
}

void Settings::restoreDefaults() {
  // Only values and sources go back; narrowed bounds and extra checks remain.
  for (auto& [n, e] : entries()) {
    e.value = e.defaultValue;
    e.source = "default";
  }
}

}  // namespace engine
