#pragma once
// The opponent search: both players' pictures side by side, a waiting
// indicator until the room is full, then the count 2, 1, 0 before the race.
// Closing it leaves the room and cancels the count.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class MessageFindOpponent : public engine::Component {
 public:
  engine::Ref<engine::Image> myAvatar, enemyAvatar;
  ObjectRef iconLoading;
  TextRef numLoading, textTitle, textStatus, nameMe, nameEnemy, textLeave;
  bool randomRoom = false;
  int countTime = 3;
  bool isClose = false;

  void CallStart();
  void UpdateAvatarEnemy();
  void ButtonCloseBox();
  void UpdateLanguages();
  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  void Close();
  int shownAvatar_ = -1;
};
