#pragma once
#include <functional>
// The online dialog: the ranking tab (the record posted, then the best
// players with their ranks, pictures and the player's own row) and the race
// tab (the player's and the room's names, create a room, the open rooms,
// join one or any). The race tab talks to the room service through the race
// manager; without a service it says so and nothing else changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
class TextInput;
}  // namespace engine
class RankingBoard;

class NetworkMagnager;

class MessageNetwork : public engine::Component {
 public:
  // Race tab.
  engine::Ref<engine::TextInput> inputNamePlay, inputNameRoom;
  engine::Color originColorPlay, originColorRoom;
  ObjectRef contentFullA;     // the room list's frame
  ObjectRef loadingTextA;     // "Loading..." until the first list
  ObjectRef contentListRoom;  // parent of the ButtonRoom entries
  ObjectRef roomTemplate;     // one ButtonRoom entry, copied per room
  TextRef textStatusRace;     // "no open rooms", "cannot connect"
  ObjectRef quickMessageBox;
  TextRef textContentMessage;
  ObjectRef panelNetwork, panelRanking;
  ObjectRef tabRanking, tabRace;       // the tab buttons: the open one lit
  ObjectRef roomBox, findOpponentBox;  // the room and search dialogs
  // Ranking tab.
  ObjectRef listTempMultiPlayer;  // "Content" holding the row template "Item"
  ObjectRef panelTopMultiPlayer;  // the built list
  ObjectRef contentFullB, loadingTextB;
  TextRef textStatusRanking;
  // Captions.
  TextRef textTitle, textTabRanking, textTabRace, textCreateRoom, textJoinRandom, textOpenRooms;
  TextRef placeholderPlay, placeholderRoom;
  // The player's own row stands out from the alternating shades.
  engine::Color colorOwnRow = engine::Color::rgb255(255, 214, 92);

  static MessageNetwork* Current();
  // When the room service could not be reached, was lost or had no open
  // room: says so in the online dialog's quick message, clears the state and
  // answers true (the room and search dialogs then close).
  static bool TellServiceTrouble(NetworkMagnager& race);
  // A room or search dialog gives way to the race: hidden once it runs,
  // closed with `close` when the service is in trouble (see above). True
  // when it did, and the dialog's frame ends there.
  static bool GiveWay(engine::GameObject& dialog, const std::function<void()>& close);
  const engine::MethodTable* methods() const override;

  void StartShowMessage();  // the menu's online button
  void CallStart();
  bool CheckAndSavePlay();
  bool CheckAndSaveRoom();
  void ButtonCreateRoom();
  void ButtonJoinRandom();
  void ButtonJoinSelect(const std::string& nameRoom);
  void ButtonNetwork();
  void ButtonRanking();
  void StartLoadRanking();
  void ButtonCloseBox();
  void ShowQuickMessage(const std::string& messageInput, float timeHide);
  void HideQuickMessage();
  void ReturnColorPlay();
  void ReturnColorRoom();
  void UpdateRooms();
  void UpdateLanguages();
  void CloseNow();

 protected:
  void frame() override;

 private:
  void ShowRankingTab();
  RankingBoard& Board();
  void GetDataMultiplayer();
  void ShowRooms();
  void ShowRaceStatus();
  bool CheckAndSave(engine::TextInput* input, std::string& target, const char* restore, void (*save)());
  void OpenDialog(const ObjectRef& dialog);

  void ShowPictures();
  void LightTab(bool ranking);

  int shownRevision_ = -1;
  std::vector<engine::Ref<engine::Image>> avatars_;
  std::vector<bool> avatarSet_;
  std::string shownRooms_ = "\x01";
  std::string shownStatus_ = "\x01";
};
