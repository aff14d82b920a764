#pragma once
// What the desktop host shows in the game's own window in place of a phone
// store's screens. The game side implements it with interface widgets, so
// the platform layer carries the messages without knowing the game.
#include <functional>
#include <string>

namespace engine::platform {

class HostScreens {
 public:
  virtual ~HostScreens() = default;
  // A rewarded "video": `done(true)` once it played to the end, `done(false)`
  // when the player closed it. A request while one shows replaces its answer:
  // one video, one answer.
  virtual void showVideo(const std::string& parameter, std::function<void(bool watched)> done) = 0;
  // The store's quit question; `done(true)` to leave the game.
  virtual void confirmQuit(std::function<void(bool quit)> done) = 0;
  // A message box the player closes, and a short message gone by itself.
  virtual void showAlert(const std::string& text) = 0;
  virtual void showToast(const std::string& text) = 0;
};

}  // namespace engine::platform
