/*
 * Receives the host's answers and passes each to the one callback waiting for it. SetVideo stores
 * a video's callback, which callMsg or callFail takes out and runs; callChannel takes in a
 * description, then answers ActionCh. The first live instance holds a shared slot, and later ones
 * destroy themselves. Callbacks are cleared before they run, so one may place a new request from
 * inside its own answer.
 */
#include "game/bridge/AdAndroidMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/bridge/AD.h"
#include "game/bridge/AdShowNotBtnView.h"
#include "game/bridge/AdvertisingSystem.h"
#include "game/bridge/ChannelDescription.h"

namespace {
engine::Ref<AdAndroidMessage>& instanceSlot() {
  static engine::Ref<AdAndroidMessage> slot;
  return slot;
}
}  // namespace

AdAndroidMessage* AdAndroidMessage::Instance() { return instanceSlot().get(); }

engine::GameObject* AdAndroidMessage::Create() {
  engine::GameObject* object = engine::GameObject::create(objectName);
  // The check below relies on created having run by the time addComponent returns: the slot then
  // already names the winner.
  auto* receiver = object->addComponent<AdAndroidMessage>();
  // A duplicate is on its way out; the first keeps its own icon place.
  if (Instance() != receiver) return object;
  AdShowNotBtnView::BuildPlace(*object);
  object->addComponent<AdShowNotBtnView>();
  return object;
}

const engine::MethodTable* AdAndroidMessage::methods() const {
  static const auto table = engine::MethodTable::of<AdAndroidMessage>({
      {"callMsg", &AdAndroidMessage::callMsg},
      {"callFail", &AdAndroidMessage::callFail},
      {"callChannel", &AdAndroidMessage::callChannel},
  });
  return &table;
}

void AdAndroidMessage::created() {
  if (gameObject().isTemplate()) return;
  AdAndroidMessage* first = Instance();
  if (first && first != this) {
    engine::log("销毁自身");
    engine::Destroy(&gameObject());
    return;
  }
  engine::log("赋值自身instance");
  instanceSlot() = this;
  engine::DontDestroyOnLoad(&gameObject());
  // Only the channel and the mail come from the defaults; the four flags start off whatever
  // ChannelObj says.
  const ChannelObj defaults;
  initChannel = defaults.initChannel;
  mail = defaults.mail;
  moreGames = ysclBtn = showMail = showAdIcon = false;
  AdvertisingSystem::Control(AD::Ready);
  // Asked once at start, so the screens that only glance at the channel
  // (the exit box) know it before they open.
  AdvertisingSystem::CallHostChannel(AD::ChannelInfo, "", nullptr);
}

void AdAndroidMessage::destroyed() {
  // A duplicate is destroyed too, and must not empty the slot the first one holds.
  if (instanceSlot().get() == this) instanceSlot().reset();
}

void AdAndroidMessage::SetVideo(std::function<void(bool)> action, const engine::GameObject* screen) {
  Action = std::move(action);
  actionScreen = const_cast<engine::GameObject*>(screen);
  // Remembered apart from the Ref, because an empty Ref alone can't tell a request without a
  // screen from one whose screen was destroyed.
  hasScreen_ = screen != nullptr;
}

std::function<void(bool)> AdAndroidMessage::TakeAction() {
  std::function<void(bool)> action = std::move(Action);
  DropVideo();
  return action;
}

void AdAndroidMessage::DropVideo() {
  Action = nullptr;
  actionScreen.reset();
  hasScreen_ = false;
}

bool AdAndroidMessage::ScreenGone() const { return hasScreen_ && !(actionScreen && actionScreen->activeInHierarchy()); }

void AdAndroidMessage::callMsg(const std::string& info) {
  engine::log("接收成功");
  if (info.empty()) return;
  if (!Action) {
    engine::log("bridge: a video success with no video asked for; nothing granted");
    return;
  }
  // Read before TakeAction, which clears the screen it looks at.
  const bool screenGone = ScreenGone();
  std::function<void(bool)> action = TakeAction();
  if (screenGone) {
    engine::log("bridge: a video success after its screen closed; nothing granted");
    return;
  }
  action(true);
}

void AdAndroidMessage::callFail(const std::string& info) {
  engine::log("err：", info);
  const bool screenGone = ScreenGone();
  std::function<void(bool)> action = TakeAction();
  // A failure with nothing pending is harmless: action is empty and nothing runs.
  if (action && !screenGone) action(false);
}

void AdAndroidMessage::callChannel(const std::string& info) {
  if (!info.empty()) {
    engine::log(" callChannel 接收成功:", info);
    // Parse works on a copy, so a failed parse leaves the fields and the count as they were.
    ChannelObj read = Description();
    if (ChannelDescription::Parse(info, read)) {
      initChannel = read.initChannel;
      mail = read.mail;
      moreGames = read.moreGames;
      ysclBtn = read.ysclBtn;
      showMail = read.showMail;
      showAdIcon = read.showAdIcon;
      ++descriptionsHeard_;
    }
  } else {
    engine::log("使用默认参数");
  }
  // The waiting request is answered even after an empty or unreadable text, with the description
  // held so far.
  if (!ActionCh) return;
  std::function<void(const ChannelObj&)> action = std::move(ActionCh);
  ActionCh = nullptr;
  action(Description());
}

ChannelObj AdAndroidMessage::Description() const {
  return ChannelObj{initChannel, mail, moreGames, ysclBtn, showMail, showAdIcon};
}
