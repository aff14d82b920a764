#pragma once
// What the game asks of the device: its identifier, the local clock, the
// system language, the screen, the frame-rate wish and opening a web page.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace engine::platform {

class PreferenceStore;

class Device {
 public:
  struct ScreenSize {
    int width = 480;
    int height = 800;
  };
  enum class ScreenSleep { systemSetting, never };

  // `identifierFile` keeps the device identifier; empty means this session
  // only. `store`, when given, keeps a copy that rules (see DeviceIdentifier);
  // it must outlive the device.
  explicit Device(std::filesystem::path identifierFile = {}, PreferenceStore* store = nullptr);

  // Made on first use (and kept, see DeviceIdentifier). Never log it.
  const std::string& deviceUniqueIdentifier();

  LocalDateTime now() const { return clock_->now(); }
  void setClock(std::shared_ptr<const Clock> clock);

  // From the locale at start-up unless set.
  SystemLanguage systemLanguage() const;
  void setSystemLanguage(SystemLanguage language) { language_ = language; }

  // Set by the window whenever its size changes.
  ScreenSize screenSize() const { return screen_; }
  void setScreenSize(ScreenSize size) { screen_ = size; }

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  ScreenSleep screenSleep() const { return sleep_; }
  void setScreenSleep(ScreenSleep sleep) { sleep_ = sleep; }

  bool openUrl(std::string_view url) const { return opener_.open(url); }
  void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

 private:
  std::filesystem::path identifierFile_;
  PreferenceStore* store_ = nullptr;
  std::optional<std::string> identifier_;
  std::shared_ptr<const Clock> clock_;
  std::optional<SystemLanguage> language_;
  ScreenSize screen_;
  int targetFrameRate_ = 60;
  ScreenSleep sleep_ = ScreenSleep::systemSetting;
  UrlOpener opener_;
};

}  // namespace engine::platform
