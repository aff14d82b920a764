/*
 * Chooses the data folder: resolve decides from its arguments alone, and current feeds it the
 * setting, the environment and, when HOME is unset, the account's home directory.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/platform/PlatformSettings.h"

namespace engine::platform {
namespace {

bool isSet(const char* value) { return value && *value; }

std::string accountHome() {
  // getpwuid gives null for a user without an entry, and its storage may be reused, so the path is
  // returned as a string copy.
  if (const passwd* account = getpwuid(getuid()); account && isSet(account->pw_dir)) return account->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DataFolder::resolve(std::string_view configured, const char* xdgDataHome, const char* home) {
  std::string homeText = isSet(home) ? home : "";
  if (!configured.empty()) {
    // Only the caller's own home is expanded: with home /home/me, "~/data" becomes /home/me/data,
    // while "~other" stays a plain name.
    if (configured == "~" || configured.starts_with("~/"))
      return std::filesystem::path(homeText + std::string(configured.substr(1))).lexically_normal();
    return std::filesystem::path(configured).lexically_normal();
  }
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (isSet(xdgDataHome) && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "tramble";
  if (!homeText.empty()) return std::filesystem::path(homeText) / ".local/share/tramble";
  // With no home known, the folder is relative to the working directory.
  return "tramble-data";
}

std::filesystem::path DataFolder::current() {
  std::string home = isSet(std::getenv("HOME")) ? std::getenv("HOME") : accountHome();
  return resolve(PlatformSettings::dataDir(), std::getenv("XDG_DATA_HOME"), home.c_str());
}

}  // namespace engine::platform
