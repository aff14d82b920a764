/*
 * Names for the calls AdvertisingSystem carries to the host. A value can differ from its
 * constant's own name, as iconNative and Toast do, and the value is what goes out, so its spelling
 * must stay as the host knows it even where it looks like a slip; a constant can be renamed
 * freely.
 */
#pragma once
// Method names the host application answers to, as its activity spells them.
#include <string>

struct AD {
  static inline const std::string Table = "ADShowTable";
  static inline const std::string Video = "ADShowVideo";
  static inline const std::string NativeNt = "ADShowNativeNt";
  static inline const std::string Native = "ADShowNative";
  static inline const std::string iconNative = "showIconNavtive";
  static inline const std::string HideNative = "ADHideNative";
  static inline const std::string Quit = "ADShowQuit";
  static inline const std::string MoreExciting = "ADShowMoreExciting";
  static inline const std::string Yscl = "YinSiZhengCe";
  static inline const std::string Alert = "ADShowAlert";
  static inline const std::string Toast = "ADShowTost";
  static inline const std::string TestNative = "TestADShowNative";
  static inline const std::string TestInterstitial = "TestADInterstitial";
  static inline const std::string TestVideo = "TestADShowVideo";
  static inline const std::string Ready = "onReady";
  static inline const std::string ChannelInfo = "onChannelInfo";
};
