#pragma once
// Calls into the host application. Every call is logged and goes out as a
// method name with one string; whatever goes wrong on the host side is
// swallowed. Videos and channel requests leave their callback with the
// receiver (AdAndroidMessage) until the host answers.
#include <functional>
#include <string>

#include "game/bridge/Channel.h"

namespace engine {
class GameObject;
}

class AdvertisingSystem {
 public:
  using Callback = std::function<void(bool)>;
  using ChannelCallback = std::function<void(const ChannelObj&)>;

  // The raw call; false when no host took it.
  static bool AndroidCell(const std::string& name, const std::string& parameter);
  static bool CallHostMethod(const std::string& name, const std::string& parameter, Callback callback);
  static bool CallHostChannel(const std::string& name, const std::string& parameter, ChannelCallback callback);

  static void Control(const std::string& name);
  static void Control(const std::string& name, const std::string& parameter);
  // A literal parameter is text, not the `test` flag it would convert to.
  static void Control(const std::string& name, const char* parameter) { Control(name, std::string(parameter)); }
  static void Control(const std::string& name, Callback callback);
  static void Control(const std::string& name, const std::string& parameter, Callback callback);
  // `test` asks for the host's test variant ("Test" + name).
  static void Control(const std::string& name, bool test);
  static void Control(const std::string& name, bool test, const std::string& parameter, Callback callback);
  static void Control(const std::string& name, ChannelCallback callback);

  // A rewarded video (the test variant when `test`). `done` hears once
  // whether it was watched; a success after `screen` closed grants nothing.
  // False when no host could take the request: nobody will answer, and the
  // caller says so itself.
  static bool Video(const std::string& parameter, Callback done, bool test = false,
                    const engine::GameObject* screen = nullptr);
  // The channel description, from the host, else the one already known.
  static void RequestChannel(ChannelCallback done);
  // A short message and a message box, shown by the host; the game shows
  // them itself when no host is there.
  static void Toast(const std::string& text);
  static void Alert(const std::string& text);
};
