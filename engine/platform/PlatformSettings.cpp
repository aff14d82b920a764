/*
 * Registers the platform layer's settings with their ranges and turns the stored values into the
 * form the rest of the layer uses. defineSettings gives names, defaults and limits to the shared
 * Settings registry. The readers go through intOr and stringOr, which ask that registry first and
 * use a local fallback for a name that was not defined. Seconds become milliseconds and KiB become
 * bytes here.
 */
#include "engine/platform/PlatformSettings.h"

#include "engine/core/Settings.h"

namespace engine::platform {
namespace {

int intOr(const char* name, int fallback) { return Settings::isDefined(name) ? Settings::getInt(name) : fallback; }

std::string stringOr(const char* name, const std::string& fallback) {
  return Settings::isDefined(name) ? Settings::getString(name) : fallback;
}

}  // namespace

void defineSettings() {
  Settings::defineString("dataDir", "",
                         "Folder of the save store and the device identifier "
                         "(empty: $XDG_DATA_HOME/tramble, else ~/.local/share/tramble)");
  // Left out it means the default folder; given empty it is a mistake (a
  // variable that expanded to nothing), not a wish for the current folder.
  Settings::setCheck("dataDir", [](const std::string& folder) {
    return folder.empty() ? std::string("must name a folder (leave the setting out for the default one)")
                          : std::string();
  });
  Settings::defineInt("webTimeout", 15, 1, 300, "Seconds a web request may take in all");
  Settings::defineInt("webConnectTimeout", 5, 1, 60, "Seconds a web request may take to connect");
  Settings::defineInt("webMaxReplyKiB", 256, 1, 65536, "Largest text reply accepted from a web service, KiB");
  Settings::defineInt("webMaxPictureKiB", 2048, 1, 65536, "Largest picture accepted from the web, KiB");
  Settings::defineString("urlOpener", "xdg-open", "Program that opens web links in the browser");
  Settings::defineString("channelFile", "",
                         "JSON store-channel description the desktop host hands the game "
                         "(empty: channel.json beside settings.ini)");
}

std::string PlatformSettings::dataDir() { return stringOr("dataDir", ""); }

WebLimits PlatformSettings::webLimits() {
  WebLimits limits;
  // The built-in limit is scaled down to the setting's unit and the result scaled back up, so a
  // setting of 15 gives 15000 ms. The largest allowed value, 300, gives 300000, well inside an
  // int.
  limits.timeoutMs = intOr("webTimeout", limits.timeoutMs / 1000) * 1000;
  limits.connectTimeoutMs = intOr("webConnectTimeout", limits.connectTimeoutMs / 1000) * 1000;
  // The same round trip in KiB: 256 shifted by 10 bits is 262144 bytes.
  limits.maxTextBytes = static_cast<std::size_t>(intOr("webMaxReplyKiB", int(limits.maxTextBytes >> 10))) << 10;
  limits.maxPictureBytes = static_cast<std::size_t>(intOr("webMaxPictureKiB", int(limits.maxPictureBytes >> 10))) << 10;
  return limits;
}

std::string PlatformSettings::urlOpener() { return stringOr("urlOpener", "xdg-open"); }

std::string PlatformSettings::channelFile() {
  std::string file = stringOr("channelFile", "");
  if (!file.empty()) return file;
  const std::string settings = Settings::defaultFilePath();
  if (settings.empty()) return {};
  // Keeps everything up to and including the last slash, so /a/settings.ini gives /a/channel.json.
  // Without a slash, rfind returns npos, adding 1 wraps to 0, and the bare file name remains.
  return settings.substr(0, settings.rfind('/') + 1) + "channel.json";
}

}  // namespace engine::platform
