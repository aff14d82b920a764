/*
 * Resolves the device's lazy and fallback values: the identifier is worked out once and cached,
 * and both the clock and the language have a default, so neither getter needs a caller to set one
 * first.
 */
#include "engine/platform/Device.h"

#include "engine/platform/DeviceIdentifier.h"
#include "engine/platform/LocaleLanguage.h"
#include "engine/platform/SystemClock.h"

namespace engine::platform {

Device::Device(std::filesystem::path identifierFile, PreferenceStore* store)
    : identifierFile_(std::move(identifierFile)), store_(store), clock_(std::make_shared<SystemClock>()) {}

const std::string& Device::deviceUniqueIdentifier() {
  if (!identifier_) {
    // Without a file nothing is read or saved, not even to the store.
    if (identifierFile_.empty())
      identifier_ = DeviceIdentifier::generate();
    else if (store_)
      identifier_ = DeviceIdentifier::loadOrCreate(identifierFile_, *store_);
    else
      identifier_ = DeviceIdentifier::loadOrCreate(identifierFile_);
  }
  return *identifier_;
}

void Device::setClock(std::shared_ptr<const Clock> clock) {
  clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

SystemLanguage Device::systemLanguage() const { return language_ ? *language_ : LocaleLanguage::fromEnvironment(); }

}  // namespace engine::platform
