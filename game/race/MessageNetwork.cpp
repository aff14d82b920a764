/*
 * Drives the online dialog, with a ranking tab fed by RankingBoard and a race tab fed by the race
 * manager. StartShowMessage resets both and starts the room polling; from then on frame compares
 * what the two sources hold with what was last drawn and rebuilds only what changed. The race
 * buttons check and save the names first, then call the manager, then open the room or search
 * dialog. Those dialogs call GiveWay in their own frames, and service failures come back through
 * it as a quick message here.
 */
#include "game/race/MessageNetwork.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/effects/TextLoading.h"
#include "game/flow/BackKey.h"
#include "game/flow/PageMainGame.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/AvatarPicture.h"
#include "game/online/RankingBoard.h"
#include "game/progression/ModulesSave.h"
#include "game/race/ButtonRoom.h"
#include "game/race/MessageFindOpponent.h"
#include "game/race/MessageRoom.h"
#include "game/race/NetworkMagnager.h"

namespace {

void button() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

const std::string& say(const LanguageText& text) { return text[Modules::indexLanguage]; }

void setText(const TextRef& ref, const std::string& value) {
  if (engine::Text* t = ref.get()) t->text = value;
}

void show(const ObjectRef& o, bool on) {
  if (engine::GameObject* g = o.get()) g->setActive(on);
}

bool shown(const ObjectRef& o) { return o && o->activeInHierarchy(); }

template <class T>
T* Child(engine::GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().find(name);
  return t ? t->gameObject().getComponent<T>() : nullptr;
}

// Restarts the dots animation; an object without TextLoading is left alone.
void startDots(const ObjectRef& o) {
  if (engine::GameObject* g = o.get())
    if (auto* dots = g->getComponent<TextLoading>()) dots->CallStart();
}

}  // namespace

// The dialog is built closed, so it is found through the main page that holds it.
MessageNetwork* MessageNetwork::Current() {
  PageMainGame* page = PageMainGame::Main();
  engine::GameObject* box = page ? page->networkBox.get() : nullptr;
  return box ? box->getComponent<MessageNetwork>() : nullptr;
}

// Timers and ButtonRoom reach these methods by name, so a renamed entry must also be changed in
// callLater, callRepeating, cancelCall and sendMessage.
const engine::MethodTable* MessageNetwork::methods() const {
  static const auto table = engine::MethodTable::of<MessageNetwork>({
      {"StartShowMessage", &MessageNetwork::StartShowMessage},
      {"ButtonCreateRoom", &MessageNetwork::ButtonCreateRoom},
      {"ButtonJoinRandom", &MessageNetwork::ButtonJoinRandom},
      {"ButtonJoinSelect", &MessageNetwork::ButtonJoinSelect},
      {"ButtonNetwork", &MessageNetwork::ButtonNetwork},
      {"ButtonRanking", &MessageNetwork::ButtonRanking},
      {"ButtonCloseBox", &MessageNetwork::ButtonCloseBox},
      {"HideQuickMessage", &MessageNetwork::HideQuickMessage},
      {"ReturnColorPlay", &MessageNetwork::ReturnColorPlay},
      {"ReturnColorRoom", &MessageNetwork::ReturnColorRoom},
      {"UpdateRooms", &MessageNetwork::UpdateRooms},
  });
  return &table;
}

// Creates the board on first use and keeps it on this object, so later openings find the same rows
// and revision.
RankingBoard& MessageNetwork::Board() {
  auto* board = gameObject().getComponent<RankingBoard>();
  if (!board) {
    board = gameObject().addComponent<RankingBoard>();
    board->pictureScreen = &gameObject();
  }
  return *board;
}

void MessageNetwork::OpenDialog(const ObjectRef& dialog) {
  if (!dialog) return;
  dialog->setActive(true);
  if (auto* animator = dialog->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
}

// --- opening, tabs, closing --------------------------------------------------

void MessageNetwork::StartShowMessage() {
  OpenDialog(&gameObject());
  // Captions come before CallStart, so the loading texts have their wording when their dots start.
  UpdateLanguages();
  CallStart();
  ShowRankingTab();
}

void MessageNetwork::CallStart() {
  if (engine::TextInput* play = inputNamePlay.get()) {
    play->setText(Modules::namePlayOnline);
    // Kept so that ReturnColorPlay can undo the red that CheckAndSave puts on the placeholder.
    if (engine::Graphic* p = play->placeholder.get()) originColorPlay = p->color;
  }
  if (engine::TextInput* room = inputNameRoom.get()) {
    room->setText(Modules::nameRoomOnline);
    if (engine::Graphic* p = room->placeholder.get()) originColorRoom = p->color;
  }
  show(contentFullA, false);
  show(loadingTextA, true);
  startDots(loadingTextA);
  // No real key equals this mark: a room key is empty or ends in a newline, and a status key ends
  // in 0 or 1. The next frame therefore redraws both, even if nothing changed since the last
  // opening.
  shownRooms_ = shownStatus_ = "\x01";
  // Cancelled first, so that opening the dialog again doesn't leave two polls running.
  cancelCall("UpdateRooms");
  callRepeating("UpdateRooms", 0, 3);
}

void MessageNetwork::LightTab(bool ranking) {
  const engine::Color lit{1, 1, 1, 1}, dim{0.62f, 0.66f, 0.8f, 1};
  if (engine::GameObject* t = tabRanking.get())
    if (auto* g = t->getComponent<engine::Graphic>()) g->color = ranking ? lit : dim;
  if (engine::GameObject* t = tabRace.get())
    if (auto* g = t->getComponent<engine::Graphic>()) g->color = ranking ? dim : lit;
}

void MessageNetwork::ButtonNetwork() {
  LightTab(false);
  show(panelNetwork, true);
  show(panelRanking, false);
  button();
}

void MessageNetwork::ButtonRanking() {
  ShowRankingTab();
  button();
}

void MessageNetwork::ShowRankingTab() {
  LightTab(true);
  show(panelNetwork, false);
  show(panelRanking, true);
  // The old list stays hidden behind the loading text until GetDataMultiplayer shows a new one.
  show(contentFullB, false);
  show(loadingTextB, true);
  setText(textStatusRanking, "");
  startDots(loadingTextB);
  StartLoadRanking();
}

void MessageNetwork::StartLoadRanking() { Board().PostScoreWorld(); }

void MessageNetwork::ButtonCloseBox() {
  cancelCall("UpdateRooms");
  // With its timer cancelled, the quick message has to be hidden by hand, or it would still be
  // there at the next opening.
  cancelCall("HideQuickMessage");
  HideQuickMessage();
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
  button();
}

// Closes without the animation or the click sound, because the race needs the screen at once.
void MessageNetwork::CloseNow() {
  cancelCall("UpdateRooms");
  cancelCall("HideQuickMessage");
  HideQuickMessage();
  gameObject().setActive(false);
}

void MessageNetwork::frame() {
  NetworkMagnager* race = NetworkMagnager::Current();
  // The race has started: its run takes the screen.
  if (race && race->raceRunning()) {
    CloseNow();
    return;
  }
  // The key is taken only while neither inner dialog is shown; otherwise this dialog could take a
  // press meant for the one on top of it.
  if (!shown(roomBox) && !shown(findOpponentBox) && BackKey::Take()) {
    ButtonCloseBox();
    return;
  }
  ShowRaceStatus();
  ShowRooms();
  RankingBoard& board = Board();
  // Draws once per board revision and waits for rows, so an empty answer doesn't replace the
  // loading text with an empty list.
  if (board.revision != shownRevision_ && !board.rows.empty()) GetDataMultiplayer();
  ShowPictures();
  // The failure text appears only when there are no rows at all; rows from an earlier load
  // suppress it.
  if (board.failed && !board.Loading() && board.rows.empty()) {
    show(loadingTextB, false);
    setText(textStatusRanking, say(AllLanguages::netCannotLoad));
  }
}

// --- ranking tab ------------------------------------------------------------

// The rows as the service sent them, best first, into a fresh copy of the
// list template: the template's own row is the first, copies follow it.
void MessageNetwork::GetDataMultiplayer() {
  RankingBoard& board = Board();
  // Noted before the early returns, so a missing template or parent doesn't bring the method back
  // every frame for the same revision.
  shownRevision_ = board.revision;
  // These references belong to the list about to be destroyed and must go with it.
  avatars_.clear();
  avatarSet_.clear();
  if (engine::GameObject* old = panelTopMultiPlayer.get()) engine::Destroy(old);
  panelTopMultiPlayer = {};
  engine::GameObject* source = listTempMultiPlayer.get();
  engine::GameObject* parent = contentFullB.get();
  if (!source || !parent) return;
  engine::GameObject* list = engine::Instantiate(*source, &parent->transform());
  list->setActive(true);
  panelTopMultiPlayer = list;
  engine::Transform* content = list->transform().find("Content");
  engine::Transform* itemT = content ? content->find("Item") : nullptr;
  if (!itemT) return;
  engine::GameObject& item = itemT->gameObject();
  for (std::size_t i = 0; i < board.rows.size(); ++i) {
    const RankingRow& row = board.rows[i];
    // Copies are taken from the first row after it has been filled, so each field below must be
    // set for every row, or a copy would keep the first row's value.
    engine::GameObject* o = i == 0 ? &item : engine::Instantiate(item, content);
    // The player's own row wins over shading: a row that is both own and shaded gets colorOwnRow.
    if (auto* back = o->getComponent<engine::Graphic>())
      back->color = row.own ? colorOwnRow : row.shaded ? Modules::colorListLine : engine::Color{1, 1, 1, 1};
    if (auto* t = Child<engine::Text>(*o, "Name")) t->text = row.name;
    if (auto* t = Child<engine::Text>(*o, "Score")) t->text = row.score;
    if (auto* t = Child<engine::Text>(*o, "Index")) t->text = std::to_string(row.rank);
    if (engine::Transform* mark = o->transform().find("Own")) mark->gameObject().setActive(row.own);
    auto* avatar = Child<engine::Image>(*o, "Avatar");
    if (avatar && Modules::iconAvatarNull) avatar->sprite = *Modules::iconAvatarNull;
    // Added even when the row has no Avatar image, because ShowPictures matches this list to the
    // board's picture slots by index.
    avatars_.emplace_back(avatar);
    avatarSet_.push_back(false);
  }
  if (auto* scroll = parent->getComponent<engine::ScrollList>()) {
    // The scroll list must be pointed at the new copy's content, since the earlier one was
    // destroyed.
    scroll->content = content->gameObject().getComponent<engine::RectTransform>();
    scroll->setContentPosition(0);
  }
  show(loadingTextB, false);
  setText(textStatusRanking, "");
  show(contentFullB, true);
}

// A row's picture shows once its download has filled the row's slot.
void MessageNetwork::ShowPictures() {
  const auto& slots = Board().pictures;
  for (std::size_t i = 0; i < avatars_.size() && i < slots.size(); ++i) {
    // A null or unfilled slot is passed over and looked at again next frame; a finished one is
    // marked, so its sprite is converted only once.
    if (avatarSet_[i] || !slots[i] || !slots[i]->has_value()) continue;
    if (engine::Image* avatar = avatars_[i].get()) avatar->sprite = AvatarPicture::ToSprite(**slots[i]);
    avatarSet_[i] = true;
  }
}

// --- race tab ---------------------------------------------------------------

void MessageNetwork::UpdateRooms() {
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->UpdateRooms();
}

void MessageNetwork::ShowRaceStatus() {
  NetworkMagnager* race = NetworkMagnager::Current();
  std::string status;
  if (!race || race->statusText == "cannot connect")
    status = say(AllLanguages::netCannotConnect);
  else if (race->statusText == "lost")
    status = say(AllLanguages::netConnectionLost);
  else if (race->connected() && race->roomList.empty())
    status = say(AllLanguages::netNoRooms);
  // False only while a manager exists, isn't connected and has no failure to report. The loading
  // text then stays; in every other case the room list's frame replaces it.
  const bool settled = !race || race->connected() || !status.empty();
  // The flag is part of the key because a connection with open rooms has the same empty status as
  // one still being made: "0" becomes "1" and the loading text goes away.
  const std::string key = status + (settled ? "1" : "0");
  if (key == shownStatus_) return;
  shownStatus_ = key;
  setText(textStatusRace, status);
  if (settled) {
    show(loadingTextA, false);
    show(contentFullA, true);
  }
}

void MessageNetwork::ShowRooms() {
  NetworkMagnager* race = NetworkMagnager::Current();
  std::string key;
  if (race)
    for (const auto& r : race->roomList) key += r + "\n";
  // Entries are rebuilt only when the names or their order change, so they aren't destroyed and
  // recreated every frame.
  if (key == shownRooms_) return;
  shownRooms_ = key;
  engine::GameObject* parent = contentListRoom.get();
  engine::GameObject* entry = roomTemplate.get();
  if (!parent || !entry) return;
  for (engine::Transform* child : parent->transform().children()) engine::Destroy(&child->gameObject());
  if (!race) return;
  for (const auto& name : race->roomList) {
    engine::GameObject* o = engine::Instantiate(*entry, &parent->transform());
    o->setActive(true);
    if (auto* b = o->getComponent<ButtonRoom>()) {
      b->nameRoom = name;
      // The entry reports a tap to this dialog, where it arrives as ButtonJoinSelect with the
      // room's name.
      b->networkManagerBox = &gameObject();
    }
    if (auto* t = Child<engine::Text>(*o, "Name")) t->text = name;
  }
}

// Shared check for both names: trims the text, stores and saves it, or refuses a blank one. On
// refusal the placeholder turns red, and the method named by restore puts its colour back after a
// second. Without an input field the stored name is checked instead.
bool MessageNetwork::CheckAndSave(engine::TextInput* input, std::string& target, const char* restore, void (*save)()) {
  std::string text = input ? input->text() : target;
  const auto first = text.find_first_not_of(" \t\r\n");
  // For "  Ann " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
  // Text made only of blanks becomes empty.
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  if (text.empty()) {
    if (input)
      if (engine::Graphic* p = input->placeholder.get()) p->color = engine::Color::rgb255(255, 60, 60);
    callLater(restore, 1);
    ShowQuickMessage(say(AllLanguages::netNameNeeded), 1.5f);
    return false;
  }
  // Stored before save runs, because save takes no argument and works from the stored name.
  target = text;
  if (input) input->setText(text);
  save();
  return true;
}

bool MessageNetwork::CheckAndSavePlay() {
  return CheckAndSave(inputNamePlay.get(), Modules::namePlayOnline, "ReturnColorPlay",
                      &ModulesSave::SaveNetworkNamePlay);
}

bool MessageNetwork::CheckAndSaveRoom() {
  return CheckAndSave(inputNameRoom.get(), Modules::nameRoomOnline, "ReturnColorRoom",
                      &ModulesSave::SaveNetworkNameRoom);
}

void MessageNetwork::ReturnColorPlay() {
  if (engine::TextInput* input = inputNamePlay.get())
    if (engine::Graphic* p = input->placeholder.get()) p->color = originColorPlay;
}

void MessageNetwork::ReturnColorRoom() {
  if (engine::TextInput* input = inputNameRoom.get())
    if (engine::Graphic* p = input->placeholder.get()) p->color = originColorRoom;
}

void MessageNetwork::ButtonCreateRoom() {
  button();
  // The player's name is checked first; if it is refused, the room's name isn't looked at, so only
  // one message appears.
  if (!CheckAndSavePlay() || !CheckAndSaveRoom()) return;
  NetworkMagnager* race = NetworkMagnager::Current();
  if (!race) return ShowQuickMessage(say(AllLanguages::netCannotConnect), 2);
  // A refusal left from an earlier search has nothing to do with creating a room and would
  // otherwise still be standing when the room dialog opens.
  if (race->statusText == "no open room") race->statusText.clear();
  race->CreateRoom();
  // A failure known at once is told here, and the room dialog stays closed.
  if (race->statusText == "cannot connect") return ShowQuickMessage(say(AllLanguages::netCannotConnect), 2);
  OpenDialog(roomBox);
  if (engine::GameObject* box = roomBox.get())
    if (auto* room = box->getComponent<MessageRoom>()) room->CallStart();
}

void MessageNetwork::ButtonJoinRandom() {
  button();
  if (!CheckAndSavePlay()) return;
  NetworkMagnager* race = NetworkMagnager::Current();
  if (!race) return ShowQuickMessage(say(AllLanguages::netCannotConnect), 2);
  race->ButtonJoinRandom();
  if (race->statusText == "cannot connect") return ShowQuickMessage(say(AllLanguages::netCannotConnect), 2);
  OpenDialog(findOpponentBox);
  if (engine::GameObject* box = findOpponentBox.get())
    if (auto* find = box->getComponent<MessageFindOpponent>()) {
      find->CallStart();
      // Set after CallStart, which resets it to false.
      find->randomRoom = true;
    }
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
  button();
  if (!CheckAndSavePlay()) return;
  NetworkMagnager* race = NetworkMagnager::Current();
  if (!race) return ShowQuickMessage(say(AllLanguages::netCannotConnect), 2);
  race->ButtonJoinSelect(nameRoom);
  // Opens without checking the status: if the join failed, the search dialog's frame finds the
  // failure through GiveWay and closes.
  OpenDialog(findOpponentBox);
  if (engine::GameObject* box = findOpponentBox.get())
    if (auto* find = box->getComponent<MessageFindOpponent>()) find->CallStart();
}

void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
  // Without this an older timer would cut the new message short: one shown at 0 s for 2 s would
  // hide another shown at 1.5 s for 2.5 s at 2 s instead of 4 s.
  cancelCall("HideQuickMessage");
  show(quickMessageBox, true);
  setText(textContentMessage, messageInput);
  callLater("HideQuickMessage", timeHide);
}

void MessageNetwork::HideQuickMessage() { show(quickMessageBox, false); }

void MessageNetwork::UpdateLanguages() {
  setText(textTitle, say(AllLanguages::menuOnline));
  setText(textTabRanking, say(AllLanguages::netTabRanking));
  setText(textTabRace, say(AllLanguages::netTabRace));
  setText(textCreateRoom, say(AllLanguages::netCreateRoom));
  setText(textJoinRandom, say(AllLanguages::netJoinRandom));
  setText(textOpenRooms, say(AllLanguages::netOpenRooms));
  setText(placeholderPlay, say(AllLanguages::netYourName));
  setText(placeholderRoom, say(AllLanguages::netRoomName));
  if (engine::GameObject* g = loadingTextA.get())
    if (auto* dots = g->getComponent<TextLoading>()) dots->originText = say(AllLanguages::topLoading);
  if (engine::GameObject* g = loadingTextB.get())
    if (auto* dots = g->getComponent<TextLoading>()) dots->originText = say(AllLanguages::topLoading);
  // Forces the status line to be written again in the new language, even if its state is the same.
  shownStatus_ = "\x01";
}

bool MessageNetwork::GiveWay(engine::GameObject& dialog, const std::function<void()>& close) {
  NetworkMagnager* race = NetworkMagnager::Current();
  if (!race) return false;
  // Tested before the service state, so a running race hides the dialog directly and close isn't
  // called.
  if (race->raceRunning()) {
    dialog.setActive(false);
    return true;
  }
  if (TellServiceTrouble(*race)) {
    close();
    return true;
  }
  return false;
}

bool MessageNetwork::TellServiceTrouble(NetworkMagnager& race) {
  const std::string& status = race.statusText;
  if (status != "no open room" && status != "cannot connect" && status != "lost") return false;
  // Chosen before the clear below, because status refers to the manager's own text and would be
  // empty afterwards. A lost connection gets the same words as a failed one.
  const std::string& why =
      status == "no open room" ? say(AllLanguages::netNoOpenRoom) : say(AllLanguages::netCannotConnect);
  // Clearing makes the report happen once; the next frame finds no trouble, unless the manager
  // sets it again.
  race.statusText.clear();
  if (MessageNetwork* dialog = Current()) dialog->ShowQuickMessage(why, 2.5f);
  return true;
}
