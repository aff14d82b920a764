#pragma once
// The desktop host's screens, drawn by the game: the video overlay, the
// message box and the game's own toast.
#include "engine/platform/HostScreens.h"

class DesktopAdScreens final : public engine::platform::HostScreens {
 public:
  void showVideo(const std::string& parameter, std::function<void(bool watched)> done) override;
  void confirmQuit(std::function<void(bool quit)> done) override;
  void showAlert(const std::string& text) override;
  void showToast(const std::string& text) override;
};
