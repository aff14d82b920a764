#pragma once
// The host on a desktop, where no phone store sits around the game: rewarded
// videos, the quit question, alerts and toasts are shown in the game's window
// (HostScreens); the store-channel description is read from a JSON file and
// handed on as text; advertising moments have nothing to show and are only
// noted once each in the log.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/HostBridge.h"
#include "engine/platform/HostScreens.h"

namespace engine::platform {

class DesktopHost final : public HostBridge {
 public:
  // Answers go to the scene object `receiver`; an empty `channelFile` means
  // the channel description is left to the game's defaults.
  DesktopHost(std::string receiver, std::unique_ptr<HostScreens> screens, std::filesystem::path channelFile);

  bool call(const std::string& method, const std::string& parameter) override;

  // The file's text; empty (with a log line) when it is missing, unreadable
  // or larger than any channel description.
  static std::string ReadChannelFile(const std::filesystem::path& file);

 private:
  void answer(const std::string& method, const std::string& info) const;
  void showVideo(const std::string& parameter);
  void noteOnce(const std::string& method);

  std::string receiver_;
  std::unique_ptr<HostScreens> screens_;
  std::filesystem::path channelFile_;
  std::set<std::string> noted_;
};

}  // namespace engine::platform
