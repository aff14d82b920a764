#pragma once
// The platform services the game runs on: the preference store, the device
// and web requests. The app installs one at start-up (from the settings);
// anything that asks before that gets a session-only one in memory, so a
// tool or a test never touches the player's files by accident.
//
//   auto& store = engine::platform::Platform::current().store();
//   store.setInt("SaveTotalUseGame", 3);
//   auto id = engine::platform::Platform::current().device().deviceUniqueIdentifier();
#include <filesystem>
#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebClient.h"
#include "engine/platform/WebLimits.h"

namespace engine::platform {

class Platform {
 public:
  // Store and device identifier kept in `dataFolder`; an empty path keeps
  // everything in memory.
  explicit Platform(const std::filesystem::path& dataFolder, WebLimits limits = {});
  ~Platform();
  // The data folder, web limits and opener from the settings.
  static std::unique_ptr<Platform> fromSettings();

  PreferenceStore& store() { return *store_; }
  Device& device() { return device_; }
  // Started on first use: the worker thread exists only when the game goes online.
  WebClient& web();
  // Hands finished web requests to the game (the frame loop's events stage).
  void deliverFinished();
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  static Platform& current();
  // Makes `platform` current and registers the frame-loop stage that hands
  // finished web requests to the game. Null goes back to none.
  static void install(std::unique_ptr<Platform> platform);

 private:
  std::filesystem::path dataFolder_;
  WebLimits limits_;
  std::unique_ptr<PreferenceStore> store_;
  Device device_;
  std::unique_ptr<WebClient> web_;
};

}  // namespace engine::platform
