#pragma once
// The race manager: the game's side of the room service. Outgoing operations
// become messages on the room link; what the service sends comes back, on
// the main thread, as the incoming operations below. A race runs from the
// service's "start" to its "result" (or the link's loss); one result counts,
// and only while its race runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/picture/Picture.h"
#include "game/race/RoomLink.h"

class NetworkMagnager : public engine::Component {
 public:
  static constexpr int widthImage = 60;
  static constexpr int heighImage = 80;
  static constexpr std::size_t maxFrameBytes = 8192;
  static constexpr std::size_t maxAvatarBytes = 65536;

  static NetworkMagnager* Current();
  const engine::MethodTable* methods() const override;

  // Outgoing (to the room service).
  void UpdateRooms();
  void CreateRoom();
  void ButtonJoinRandom();
  void ButtonJoinSelect(const std::string& nameRoom);
  void CheckRooms();
  void StartGame();
  void KickPlayer();
  void CancelRoom();  // the hero crashed in a race
  void ResetRoom();   // the hero fell off the track in a race (the run is banked already)
  void SyncAvatar();
  void DisconectNetwork();
  void SendFrame(const std::vector<std::uint8_t>& jpeg);
  // The result dialog's OKAY: banks the run once and returns to the menu.
  void ButtonOkayClick();

  // Incoming (from the room service).
  void AskJoinRoom(const std::string& namePlayer);
  void SendJoinRoom(const std::string& dataServer);
  void SendKickPlayer(const std::string& namePlayKick);
  void SendSyncServer();
  void SendSyncClient();
  void SendStartGame();
  void SendSyncAvatar(const std::vector<std::uint8_t>& imageCode);
  void SendNullAvatar();
  void SendImage(const std::vector<std::uint8_t>& imageCode);
  void RunCountTime();
  void StartView(bool gameWin);
  // Equal scores at the time-out: neither a win nor a loss is counted.
  void StartDraw();

  // What the dialogs show.
  std::vector<std::string> roomList;
  std::string statusText;  // "", "connecting", "cannot connect", "lost", "no open room", ...
  bool isServer = false;
  bool kicked = false;
  int countTime = 3;
  bool statusRun = false;  // the result of this race has been shown
  bool mesWin = false;
  bool mesDraw = false;  // the result shown is a draw (mesWin false)
  std::string stringTitle;
  int bonusCoins = 0;
  std::optional<engine::Picture> enemyAvatar;
  std::optional<engine::Picture> enemyFrame;
  int framesReceived = 0;
  bool raceRunning() const { return raceRunning_; }
  bool connected() const { return open_; }

  // The camera drawing the own run for the live view (shown during a race),
  // and the object whose SendViewEnemyNew captures it.
  engine::Ref<engine::GameObject> cameraRender;
  engine::Ref<engine::GameObject> syncWrite;
  // The own run's live picture, 60 x 80 JPEG; by default syncWrite's capture.
  std::function<std::vector<std::uint8_t>()> captureFrame;
  // The player's own picture (PNG/JPEG bytes) sent by SyncAvatar; empty: none.
  std::vector<std::uint8_t> myAvatarImage;
  // Seconds between the result and the return to the menu where no result dialog is built.
  float resultSeconds = 4;

 protected:
  void created() override;
  void frame() override;
  void destroyed() override;

 private:
  void Send(const std::string& json);
  bool EnsureLink();
  void Handle(const RoomLink::Event& event);
  void HandleText(const std::string& text);
  void HandleBinary(const std::string& bytes);
  void UpdateSendImage();
  void SendScore();
  void HideEffect();
  void Greet();
  void EndRaceWithoutResult(const std::string& why);
  // False when this race's result has been taken already.
  bool EndRaceWithResult();
  void ShowResult();
  void ShowLiveCamera(bool on);

  // A copy of the manager (a copied scene) starts unconnected.
  struct LinkSlot {
    std::unique_ptr<RoomLink> link = std::make_unique<RoomLink>();
    LinkSlot() = default;
    LinkSlot(const LinkSlot&) : LinkSlot() {}
    LinkSlot& operator=(const LinkSlot&) { return *this; }
    RoomLink* operator->() const { return link.get(); }
  };
  LinkSlot link_;
  std::vector<std::string> pending_;
  bool open_ = false;
  bool raceRunning_ = false;
  bool runBanked_ = false;
  bool finishing_ = false;
};
