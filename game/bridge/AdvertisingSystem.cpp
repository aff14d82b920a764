/*
 * Requests to the host pass through CallHostMethod or CallHostChannel, which log them, leave the
 * callback with the AdAndroidMessage receiver and only then make the raw call. The bool that comes
 * back says whether the host took the request; the answer itself reaches the callback through the
 * receiver. Video, RequestChannel, Toast and Alert each add what happens when the request is not
 * taken, while the Control overloads ignore the result.
 */
#include "game/bridge/AdvertisingSystem.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "game/bridge/AD.h"
#include "game/bridge/AdAndroidMessage.h"
#include "game/bridge/BridgeUpHooks.h"

namespace {
void logCall(const std::string& name, const std::string& parameter) {
  engine::log("============== Cell: " + name + "parame: " + parameter + " ============");
}

bool isVideo(const std::string& name) { return name == AD::Video || name == AD::TestVideo; }
}  // namespace

// Neither logs nor catches, so what the host call throws reaches the caller; the two methods below
// add both.
bool AdvertisingSystem::AndroidCell(const std::string& name, const std::string& parameter) {
  return engine::platform::HostBridge::Call(name, parameter);
}

// Only the two video names leave their callback with the receiver; with another name it is dropped
// uncalled.
bool AdvertisingSystem::CallHostMethod(const std::string& name, const std::string& parameter, Callback callback) {
  logCall(name, parameter);
  try {
    // Stored before the call goes out, so an answer given during the call already finds it.
    if (isVideo(name))
      if (AdAndroidMessage* receiver = AdAndroidMessage::Instance()) receiver->SetVideo(std::move(callback));
    return AndroidCell(name, parameter);
  } catch (const std::exception& e) {
    engine::log("bridge: ", name, " failed: ", e.what());
  }
  return false;
}

bool AdvertisingSystem::CallHostChannel(const std::string& name, const std::string& parameter,
                                        ChannelCallback callback) {
  logCall(name, parameter);
  try {
    // Replaces the callback of an earlier channel request that is still waiting.
    if (AdAndroidMessage* receiver = AdAndroidMessage::Instance()) receiver->ActionCh = std::move(callback);
    return AndroidCell(name, parameter);
  } catch (const std::exception& e) {
    engine::log("bridge: ", name, " failed: ", e.what());
  }
  return false;
}

void AdvertisingSystem::Control(const std::string& name) { CallHostMethod(name, "", nullptr); }
void AdvertisingSystem::Control(const std::string& name, const std::string& parameter) {
  CallHostMethod(name, parameter, nullptr);
}
void AdvertisingSystem::Control(const std::string& name, Callback callback) {
  CallHostMethod(name, "", std::move(callback));
}
void AdvertisingSystem::Control(const std::string& name, const std::string& parameter, Callback callback) {
  CallHostMethod(name, parameter, std::move(callback));
}
void AdvertisingSystem::Control(const std::string& name, bool test) {
  CallHostMethod(test ? "Test" + name : name, "", nullptr);
}
void AdvertisingSystem::Control(const std::string& name, bool test, const std::string& parameter, Callback callback) {
  CallHostMethod(test ? "Test" + name : name, parameter, std::move(callback));
}
void AdvertisingSystem::Control(const std::string& name, ChannelCallback callback) {
  CallHostChannel(name, "", std::move(callback));
}

bool AdvertisingSystem::Video(const std::string& parameter, Callback done, bool test,
                              const engine::GameObject* screen) {
  AdAndroidMessage* receiver = AdAndroidMessage::Instance();
  if (!receiver) {
    engine::log("bridge: no receiver for a video answer; no video");
    return false;
  }
  const std::string name = test ? AD::TestVideo : AD::Video;
  const bool sent = CallHostMethod(name, parameter, std::move(done));
  // Stored by the call above; the screen goes with it.
  if (receiver->VideoPending()) receiver->SetVideo(std::move(receiver->Action), screen);
  // An untaken request gets no answer, so its callback must not stay pending; the caller acts on
  // the false instead, as ProductButton::OnClick does.
  if (!sent) receiver->DropVideo();
  return sent;
}

void AdvertisingSystem::RequestChannel(ChannelCallback done) {
  // Passed as a copy, because the fallback below needs the callback again.
  if (CallHostChannel(AD::ChannelInfo, "", done)) return;
  AdAndroidMessage* receiver = AdAndroidMessage::Instance();
  // Cleared before answering here, so a later host answer cannot run the same callback a second
  // time.
  if (receiver) receiver->ActionCh = nullptr;
  // Without a receiver the answer is a default ChannelObj: channel Null, no mail, every flag
  // false.
  if (done) done(receiver ? receiver->Description() : ChannelObj{});
}

void AdvertisingSystem::Toast(const std::string& text) {
  // A call that threw also ends here, since CallHostMethod turns the exception into false.
  if (!CallHostMethod(AD::Toast, text, nullptr)) BridgeUpHooks::ownToast(text);
}

// The fallback is the same toast as for Toast, not a box that waits for a press.
void AdvertisingSystem::Alert(const std::string& text) {
  if (!CallHostMethod(AD::Alert, text, nullptr)) BridgeUpHooks::ownToast(text);
}
