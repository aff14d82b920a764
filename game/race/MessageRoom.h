#pragma once
// The room dialog of the player who made the room: its name, who is in it,
// and, once an opponent has joined, the start and kick buttons. Both sides
// count down together when the room is full; START skips the wait.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class MessageRoom : public engine::Component {
 public:
  TextRef textTitleMessage, nameCompetitor, namePlayer, textCount;
  TextRef textStart, textKick, textLeave;
  engine::Ref<engine::Button> butKick, butStart;
  engine::Ref<engine::Image> avatarCompetitor;
  SpriteRef iconWaiting;  // the empty seat

  void CallStart();
  void ResetDefault();
  void ButtonKick();
  void ButtonStart();
  void ButtonClose();
  void UpdateStatus();
  void UpdateLanguages();
  const engine::MethodTable* methods() const override;

 protected:
  void frame() override;

 private:
  void Close();
};
