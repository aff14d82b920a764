#include "engine/platform/DesktopHost.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/HostInbox.h"

namespace engine::platform {
namespace {
// A channel description is a handful of short fields.
constexpr std::uintmax_t kMaxChannelBytes = 64 * 1024;
}  // namespace

DesktopHost::DesktopHost(std::string receiver, std::unique_ptr<HostScreens> screens, std::filesystem::path channelFile)
    : receiver_(std::move(receiver)), screens_(std::move(screens)), channelFile_(std::move(channelFile)) {}

bool DesktopHost::call(const std::string& method, const std::string& parameter) {
  if (method == "ADShowVideo" || method == "TestADShowVideo") {
    showVideo(parameter);
  } else if (method == "ADShowQuit") {
    screens_->confirmQuit([](bool quit) {
      if (quit) Application::quit();
    });
  } else if (method == "onChannelInfo") {
    answer("callChannel", ReadChannelFile(channelFile_));
  } else if (method == "ADShowAlert") {
    screens_->showAlert(parameter);
  } else if (method == "ADShowTost") {
    screens_->showToast(parameter);
  } else {
    noteOnce(method);
  }
  return true;
}

// The answer names the video, so a log shows what was watched; the game only
// needs it not to be empty.
void DesktopHost::showVideo(const std::string& parameter) {
  const std::string receiver = receiver_;
  const std::string info = parameter.empty() ? "video" : parameter;
  screens_->showVideo(parameter, [receiver, info](bool watched) {
    HostInbox::post({receiver, watched ? "callMsg" : "callFail", watched ? info : "closed before the end"});
  });
}

void DesktopHost::answer(const std::string& method, const std::string& info) const {
  HostInbox::post({receiver_, method, info});
}

void DesktopHost::noteOnce(const std::string& method) {
  if (noted_.insert(method).second) logDebug("desktop host: nothing to show for ", method);
}

std::string DesktopHost::ReadChannelFile(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    // Most desktops have none: not worth a line in the player's log.
    logDebug("desktop host: no channel file ", file.string(), "; the default channel is used");
    return {};
  }
  // Not a folder, a device or a pipe that would never end.
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
  if (!regular || ec || size > kMaxChannelBytes) {
    log("desktop host: channel file ", file.string(), " is unreadable or too large; the default channel is used");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    log("desktop host: could not read ", file.string(), "; the default channel is used");
    return {};
  }
  return text.str();
}

}  // namespace engine::platform
