/*
 * Turns game requests into JSON messages for the room service and turns the service's replies into
 * changes of race state. `frame` polls the link and `Handle` sorts the events, so the incoming
 * handlers run on the thread that calls `frame`. Requests made before the link opens wait in
 * `pending_`. `SendStartGame` opens a race and sets its flags; `StartView`, `StartDraw` or
 * `EndRaceWithoutResult` closes it, and `ButtonOkayClick` then banks the run. Those flags
 * (`raceRunning_`, `statusRun`, `runBanked_`, `finishing_`) keep late or repeated events from
 * counting twice.
 */
#include "game/race/NetworkMagnager.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "game/flow/PageMainGame.h"
#include "game/hero/HeroController.h"
#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "game/race/MessageResultOnline.h"
#include "game/race/RaceMilestones.h"
#include "game/race/RoomMessage.h"
#include "game/race/RoomNames.h"
#include "game/race/SendViewEnemyNew.h"
#include "game/state/Modules.h"

namespace {

using nlohmann::json;

// Set by `created`, and null while no manager exists, so callers of `Current` check it.
NetworkMagnager* current = nullptr;

// Adds the operation's name to its arguments: `Op("join", {{"room", "x"}})` gives
// `{"op":"join","room":"x"}`.
std::string Op(const char* op, json extra = json::object()) {
  extra["op"] = op;
  return extra.dump();
}

// The span points into `s` and is valid only while `s` lives; `from` must not exceed its size, or
// the length would wrap round.
std::span<const std::uint8_t> Bytes(const std::string& s, std::size_t from) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()) + from, s.size() - from};
}

}  // namespace

NetworkMagnager* NetworkMagnager::Current() { return current; }

const engine::MethodTable* NetworkMagnager::methods() const {
  // The names given to `callLater` and `callRepeating` in this class all have an entry here; a
  // renamed method needs both places changed.
  static const auto table = engine::MethodTable::of<NetworkMagnager>({
      {"UpdateRooms", &NetworkMagnager::UpdateRooms},
      {"ButtonJoinRandom", &NetworkMagnager::ButtonJoinRandom},
      {"ButtonJoinSelect", &NetworkMagnager::ButtonJoinSelect},
      {"RunCountTime", &NetworkMagnager::RunCountTime},
      {"UpdateSendImage", &NetworkMagnager::UpdateSendImage},
      {"SendScore", &NetworkMagnager::SendScore},
      {"HideEffect", &NetworkMagnager::HideEffect},
      {"ButtonOkayClick", &NetworkMagnager::ButtonOkayClick},
  });
  return &table;
}

void NetworkMagnager::created() {
  current = this;
  Modules::networkManager = &gameObject();
}

void NetworkMagnager::destroyed() {
  link_->Close();
  // A newer manager may have taken over `current` already; its pointer must stay.
  if (current == this) current = nullptr;
}

void NetworkMagnager::frame() {
  for (const auto& event : link_->Poll()) Handle(event);
}

// --- outgoing ---------------------------------------------------------------

bool NetworkMagnager::EnsureLink() {
  // The link counts as active from the moment it starts connecting, so a second request during
  // that time does not start another connection.
  if (link_->Active()) return true;
  open_ = false;
  std::string refusal;
  if (Modules::linkRoom.empty() || !link_->Connect(Modules::linkRoom, refusal)) {
    // The online dialog asks every few seconds: say it once, not every time.
    if (statusText != "cannot connect")
      engine::log("race: cannot reach the room service: ", Modules::linkRoom.empty() ? "no address is set" : refusal);
    statusText = "cannot connect";
    return false;
  }
  statusText = "connecting";
  // Requests left from an attempt that failed are dropped here, before the caller adds its own;
  // they would otherwise be sent late on the new link.
  pending_.clear();
  return true;
}

// Opens the link on demand. While it is still connecting the message is kept, and `Handle` sends
// it once the link opens; if no connection can be started the message is dropped.
void NetworkMagnager::Send(const std::string& message) {
  if (!EnsureLink()) return;
  if (open_)
    link_->SendText(message);
  else
    pending_.push_back(message);
}

void NetworkMagnager::UpdateRooms() { Send(Op("list")); }

// The service names the player by the last greeting: a name changed in the
// dialog since the link opened goes with the next room request.
void NetworkMagnager::Greet() {
  // Nothing is sent before the link opens, because the `Open` event sends its own greeting ahead
  // of the pending requests.
  if (open_) link_->SendText(Op("hello", {{"name", RoomNames::Clean(Modules::namePlayOnline)}}));
}

void NetworkMagnager::CreateRoom() {
  kicked = false;
  Greet();
  Send(Op("create", {{"room", RoomNames::Clean(Modules::nameRoomOnline)}}));
}

void NetworkMagnager::ButtonJoinRandom() {
  kicked = false;
  Greet();
  Send(Op("joinRandom"));
}

void NetworkMagnager::ButtonJoinSelect(const std::string& nameRoom) {
  kicked = false;
  Greet();
  Send(Op("join", {{"room", RoomNames::Clean(nameRoom)}}));
}

void NetworkMagnager::CheckRooms() { ButtonJoinRandom(); }

void NetworkMagnager::StartGame() {
  // Only the room's host starts; the guest's countdown ends in waiting for it.
  if (isServer) Send(Op("start"));
}

void NetworkMagnager::KickPlayer() { Send(Op("kick")); }

// Only reports the crash. The race goes on locally, and keeps sending scores, until the service
// answers with a result or the link is lost.
void NetworkMagnager::CancelRoom() {
  if (raceRunning_) Send(Op("crash"));
}

void NetworkMagnager::ResetRoom() {
  // The fall's game over has banked this run already.
  runBanked_ = true;
  if (raceRunning_) Send(Op("crash"));
}

void NetworkMagnager::SyncAvatar() {
  // The limit applies to the picture without its tag byte, so the largest message is 65537 bytes,
  // within the 131072 that `RoomLink` accepts when reading.
  if (!open_ || myAvatarImage.empty() || myAvatarImage.size() > maxAvatarBytes) return;
  std::string bytes(1, 'A');
  bytes.append(myAvatarImage.begin(), myAvatarImage.end());
  link_->SendBinary(bytes);
}

void NetworkMagnager::DisconectNetwork() {
  // A countdown left running on the host would reach `StartGame`, whose `Send` would open a new
  // link.
  cancelCall("RunCountTime");
  if (link_->Active()) link_->SendText(Op("leave"));
  link_->Close();
  open_ = false;
  pending_.clear();
}

void NetworkMagnager::SendFrame(const std::vector<std::uint8_t>& jpeg) {
  if (!open_ || !raceRunning_) return;
  if (jpeg.empty() || jpeg.size() > maxFrameBytes) {
    engine::log("race: a live frame of ", jpeg.size(), " bytes is not sent");
    return;
  }
  // The first byte tells the receiver's `HandleBinary` what follows: 'F' a live frame, 'A' an
  // avatar.
  std::string bytes(1, 'F');
  bytes.append(jpeg.begin(), jpeg.end());
  link_->SendBinary(bytes);
}

void NetworkMagnager::UpdateSendImage() {
  if (!Modules::startViewOnline || !raceRunning_) return;
  // A `captureFrame` that is set replaces the scene's own capture. An empty picture from it is
  // logged by `SendFrame`, while an empty one from the view is passed over in silence.
  if (captureFrame) return SendFrame(captureFrame());
  if (engine::GameObject* writer = syncWrite.get())
    if (auto* view = writer->getComponent<SendViewEnemyNew>()) {
      auto frame = view->TakeFrame();
      if (!frame.empty()) SendFrame(frame);
    }
}

void NetworkMagnager::SendScore() {
  // Goes straight to the link and not through `Send`, so the repeating call never opens a new
  // connection.
  if (raceRunning_) link_->SendText(Op("score", {{"value", Modules::scorePlayer}}));
}

// --- incoming ---------------------------------------------------------------

void NetworkMagnager::Handle(const RoomLink::Event& event) {
  using Kind = RoomLink::Event::Kind;
  switch (event.kind) {
    case Kind::Open:
      open_ = true;
      statusText.clear();
      // The greeting goes before the waiting requests, so the service knows the player's name when
      // it handles them.
      link_->SendText(Op("hello", {{"name", RoomNames::Clean(Modules::namePlayOnline)}}));
      for (const auto& m : pending_) link_->SendText(m);
      pending_.clear();
      break;
    case Kind::Failed:
      open_ = false;
      statusText = "cannot connect";
      engine::log("race: cannot reach the room service: ", event.data);
      break;
    case Kind::Closed:
      open_ = false;
      statusText = "lost";
      engine::log("race: the room service went away");
      // No result can come over a lost link, so the race is closed here and the player still gets
      // back to the menu.
      if (raceRunning_) EndRaceWithoutResult("the room service went away");
      break;
    case Kind::Text: HandleText(event.data); break;
    case Kind::Binary: HandleBinary(event.data); break;
  }
}

void NetworkMagnager::HandleText(const std::string& text) {
  std::optional<RoomMessage> message = RoomMessage::Read(text);
  if (!message) {
    engine::log("race: the room service sent a message that is not understood");
    return;
  }
  using Kind = RoomMessage::Kind;
  switch (message->kind) {
    case Kind::rooms: roomList = message->rooms; break;
    case Kind::created: isServer = true; break;
    case Kind::joined: isServer = false; break;
    case Kind::ask: AskJoinRoom(message->name); break;
    case Kind::roster: SendJoinRoom(message->roster); break;
    case Kind::joinFailed: statusText = "no open room"; break;
    case Kind::kicked: SendKickPlayer(message->name); break;
    case Kind::roomClosed:
      Modules::listNamePlayer.clear();
      cancelCall("RunCountTime");
      break;
    case Kind::start:
      // The role is set before the race starts, and it replaces the one given by `created` or
      // `joined`.
      if (message->server)
        SendSyncServer();
      else
        SendSyncClient();
      SendStartGame();
      break;
    case Kind::result:
      // A result for no race running (late, repeated, or from an earlier race) is not counted.
      if (!raceRunning_) return;
      if (message->outcome == RoomMessage::Outcome::draw)
        StartDraw();
      else
        StartView(message->outcome == RoomMessage::Outcome::win);
      break;
    case Kind::error: engine::log("race: the room service refused: ", message->why); break;
  }
}

// The first byte selects the handler and is stripped from the data; a message with another tag is
// ignored.
void NetworkMagnager::HandleBinary(const std::string& bytes) {
  if (bytes.empty()) return;
  std::vector<std::uint8_t> data(Bytes(bytes, 1).begin(), Bytes(bytes, 1).end());
  if (bytes[0] == 'A')
    SendSyncAvatar(data);
  else if (bytes[0] == 'F')
    SendImage(data);
}

void NetworkMagnager::AskJoinRoom(const std::string& namePlayer) {
  Modules::listNamePlayer.push_back(RoomNames::Clean(namePlayer));
}

void NetworkMagnager::SendJoinRoom(const std::string& dataServer) {
  Modules::listNamePlayer = RoomNames::Roster(dataServer);
  // A full room counts down on both sides at once.
  if (Modules::listNamePlayer.size() == 2 && !raceRunning_ && !isCallPending("RunCountTime")) {
    // `RunCountTime` is called at once and takes one off, so the player sees 2, then 1 a second
    // later, and the count ends two seconds after the room fills.
    countTime = 3;
    RunCountTime();
  }
}

void NetworkMagnager::SendKickPlayer(const std::string& namePlayKick) {
  // Both names are cleaned before they are compared, since the service was given the cleaned form.
  // The host is never marked as kicked, even if the guest has the same name.
  if (RoomNames::Clean(namePlayKick) == RoomNames::Clean(Modules::namePlayOnline) && !isServer) {
    kicked = true;
    Modules::listNamePlayer.clear();
  }
  cancelCall("RunCountTime");
}

void NetworkMagnager::SendSyncServer() { isServer = true; }

void NetworkMagnager::SendSyncClient() { isServer = false; }

// Resets the flags of the previous race before anything can use them. `raceRunning_` and
// `startViewOnline` must both be true for `UpdateSendImage` to send, and clearing `enemyFrame`
// keeps the last opponent's picture out of this race.
void NetworkMagnager::SendStartGame() {
  cancelCall("RunCountTime");
  raceRunning_ = true;
  statusRun = false;
  runBanked_ = false;
  finishing_ = false;
  framesReceived = 0;
  enemyFrame.reset();
  Modules::startViewOnline = true;
  ShowLiveCamera(true);
  if (PageMainGame* page = PageMainGame::Main()) page->ClickPlayGame(false);
  callRepeating("UpdateSendImage", 0.1f, 0.1f);
  callRepeating("SendScore", 0.5f, 0.5f);
}

void NetworkMagnager::SendSyncAvatar(const std::vector<std::uint8_t>& imageCode) {
  engine::PictureLimits limits;
  limits.maxBytes = maxAvatarBytes;
  auto picture = engine::Picture::decode(imageCode, limits);
  if (!picture) {
    engine::log("race: the opponent's avatar is not used");
    return SendNullAvatar();
  }
  // Keeps the 128 x 128 area from the picture's origin; nothing is scaled.
  enemyAvatar = picture->crop({0, 0, 128, 128});
}

void NetworkMagnager::SendNullAvatar() { enemyAvatar.reset(); }

void NetworkMagnager::SendImage(const std::vector<std::uint8_t>& imageCode) {
  if (!raceRunning_) return;
  engine::PictureLimits limits;
  limits.maxBytes = maxFrameBytes;
  limits.maxWidth = widthImage;
  limits.maxHeight = heighImage;
  // The size is checked first, so an oversized frame is never decoded. A rejected frame leaves the
  // previous `enemyFrame` in place and is not counted.
  auto picture = imageCode.size() <= maxFrameBytes ? engine::Picture::decode(imageCode, limits) : std::nullopt;
  if (!picture || picture->width() != widthImage || picture->height() != heighImage) {
    engine::log("race: a live frame from the opponent is not ", widthImage, " x ", heighImage, " JPEG/PNG; dropped");
    return;
  }
  enemyFrame = std::move(*picture);
  ++framesReceived;
}

// Takes one off and calls itself again a second later until `countTime` is below 1. Both sides
// count, but `StartGame` sends only on the host.
void NetworkMagnager::RunCountTime() {
  countTime -= 1;
  if (countTime >= 1) {
    callLater("RunCountTime", 1);
    return;
  }
  cancelCall("RunCountTime");
  StartGame();
}

// Counts the result and pays any milestone. Going from 2 wins to 3 with `bonusWin` at 0 pays 1000
// coins and puts 3 in place of the title's '?'. A title without that mark is shown unchanged.
void NetworkMagnager::StartView(bool gameWin) {
  if (!EndRaceWithResult()) return;
  mesWin = gameWin;
  if (!gameWin) {
    Modules::loseNow += 1;
  } else {
    Modules::winNow += 1;
    // The lifetime count stops at 100: 99 still becomes 100, and later wins raise only `winNow`.
    if (Modules::totalWin <= 99) {
      Modules::totalWin += 1;
      WinBonus bonus = RaceMilestones::Apply(Modules::totalWin, Modules::bonusWin);
      if (bonus.coins > 0) {
        std::string title = AllLanguages::playWinXTimes[Modules::indexLanguage];
        auto mark = title.find('?');
        if (mark != std::string::npos) title.replace(mark, 1, std::to_string(bonus.milestone));
        stringTitle = title;
        bonusCoins = bonus.coins;
        // Paid and saved with the milestone, so neither is lost without the other.
        Modules::totalCoin += bonus.coins;
        ModulesSave::SaveCoin();
      }
      ModulesSave::SaveBonusWinFirst();
    }
  }
  ShowResult();
}

void NetworkMagnager::StartDraw() {
  if (!EndRaceWithResult()) return;
  mesDraw = true;
  ShowResult();
}

// Takes the result once per race: `statusRun` stays true until the next `SendStartGame`. It also
// clears the last result's title, bonus and outcome, so callers must set theirs after this call.
bool NetworkMagnager::EndRaceWithResult() {
  if (statusRun) return false;
  statusRun = true;
  raceRunning_ = false;
  cancelCall("UpdateSendImage");
  cancelCall("SendScore");
  ShowLiveCamera(false);
  stringTitle.clear();
  bonusCoins = 0;
  mesWin = false;
  mesDraw = false;
  return true;
}

void NetworkMagnager::ShowResult() {
  Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
  // The result screen follows the sound after 1.5 seconds; `HideEffect` reads the outcome from the
  // members at that time.
  callLater("HideEffect", 1.5f);
}

void NetworkMagnager::HideEffect() {
  // A loser has crashed already, or runs on after the time-out until the menu.
  if (mesWin || mesDraw)
    if (engine::GameObject* heroObject = Modules::mainCharacter.get())
      if (auto* hero = heroObject->getComponent<HeroController>()) hero->SetStopGame();
  Modules::startViewOnline = false;
  // Where no result screen can be shown, a timer takes the place of the OKAY button, so the game
  // still returns to the menu.
  if (MessageResultOnline::ShowResult(mesWin, mesDraw, stringTitle, bonusCoins)) return;
  callLater("ButtonOkayClick", resultSeconds);
}

void NetworkMagnager::ButtonOkayClick() {
  // The button and a timer can both lead here; `finishing_` lets only the first through until the
  // next race starts.
  if (finishing_) return;
  finishing_ = true;
  // Skipped when `ResetRoom` has marked the run as banked. Otherwise the best score rises only if
  // beaten (120 against 100 saves 120), while the run's coins are added whatever the score.
  if (!runBanked_) {
    runBanked_ = true;
    if (Modules::scorePlayer > Modules::totalScore) {
      Modules::totalScore = Modules::scorePlayer;
      ModulesSave::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    ModulesSave::SaveCoin();
  }
  Modules::autoTapPlay = false;
  if (PageMainGame* page = PageMainGame::Main()) page->ResetGame();
}

// Counts as neither a win nor a loss but in `failNow`. With `raceRunning_` false a late result is
// ignored, and the run is still banked two seconds later through `ButtonOkayClick`.
void NetworkMagnager::EndRaceWithoutResult(const std::string& why) {
  engine::log("race: ended without a result: ", why);
  raceRunning_ = false;
  cancelCall("UpdateSendImage");
  cancelCall("SendScore");
  ShowLiveCamera(false);
  Modules::failNow += 1;
  Modules::startViewOnline = false;
  callLater("ButtonOkayClick", 2);
}

void NetworkMagnager::ShowLiveCamera(bool on) {
  if (engine::GameObject* camera = cameraRender.get()) camera->setActive(on);
  // The capture is started only when the camera goes on; switching off touches the camera alone.
  if (!on) return;
  if (engine::GameObject* writer = syncWrite.get())
    if (auto* view = writer->getComponent<SendViewEnemyNew>()) view->CallStart();
}
