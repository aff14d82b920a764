#pragma once
// Stand-ins for the advertising bridge until it exists: each call says once
// in the log that it is not built. With no host to play a rewarded video,
// every video request is answered "not available", so the screens that offer
// one stay usable through their other buttons.
#include <functional>
#include <string>

class BridgePending {
 public:
  static void AdLoad();
  static void AdCom();
  static void AdHome();
  static void ShowVideo(const std::string& parameter, const std::function<void(bool)>& done);
  static void Toast(const std::string& text);
  static void MessageBox(const std::string& text);
};
