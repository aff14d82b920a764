/*
 * Owns the single installed platform, builds its store and device from one data folder, and starts
 * the web client on demand. The events stage reaches the web client through whichever platform is
 * installed at that moment.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Loop.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/platform/PlatformSettings.h"

namespace engine::platform {
namespace {

std::unique_ptr<Platform>& installed() {
  static std::unique_ptr<Platform> platform;
  return platform;
}

std::filesystem::path beside(const std::filesystem::path& folder, const char* name) {
  // Joining an empty folder would give a bare relative name and put the identifier file in the
  // working directory.
  return folder.empty() ? std::filesystem::path() : folder / name;
}

void deliverWeb() {
  // Asks installed(), as current() would create a platform just to find nothing finished.
  if (installed()) installed()->deliverFinished();
}

}  // namespace

// store_ is declared before device_, so it exists when its pointer is handed over and outlives the
// device.
Platform::Platform(const std::filesystem::path& dataFolder, WebLimits limits)
    : dataFolder_(dataFolder),
      limits_(limits),
      store_(dataFolder.empty() ? std::make_unique<PreferenceStore>()
                                : std::make_unique<PreferenceStore>(dataFolder / PreferenceStore::fileName)),
      device_(beside(dataFolder, DeviceIdentifier::fileName), store_.get()) {}

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::fromSettings() {
  auto platform = std::make_unique<Platform>(DataFolder::current(), PlatformSettings::webLimits());
  platform->device().setUrlOpener(UrlOpener(PlatformSettings::urlOpener()));
  return platform;
}

WebClient& Platform::web() {
  if (!web_) web_ = std::make_unique<WebClient>(limits_);
  return *web_;
}

void Platform::deliverFinished() {
  if (web_) web_->deliverFinished();
}

Platform& Platform::current() {
  if (!installed()) install(std::make_unique<Platform>(std::filesystem::path()));
  return *installed();
}

void Platform::install(std::unique_ptr<Platform> platform) {
  installed() = std::move(platform);
  Loop::addSystem(Stage::Events, "platform.web", deliverWeb);
}

}  // namespace engine::platform
