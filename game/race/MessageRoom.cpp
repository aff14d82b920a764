/*
 * Draws the room dialog from shared state as frames pass, rather than being told of changes. The
 * names come from `Modules::listNamePlayer` and the count from the race manager's `countTime`. The
 * buttons hand their requests to that manager, and the outcome shows when a later frame reads the
 * state again. `CallStart` empties the roster before the first drawing, so names left from an
 * earlier room do not appear.
 */
#include "game/race/MessageRoom.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/localisation/AllLanguages.h"
#include "game/race/MessageNetwork.h"
#include "game/race/NetworkMagnager.h"

namespace {
void button() { Modules::PlayAudioClipFree(Modules::audioButton, false); }
const std::string& say(const LanguageText& text) { return text[Modules::indexLanguage]; }
void setText(const TextRef& ref, const std::string& value) {
  // `UpdateStatus` calls this from `frame`, so a text that has not changed is left alone.
  if (engine::Text* t = ref.get())
    if (t->text != value) t->text = value;
}
}  // namespace

const engine::MethodTable* MessageRoom::methods() const {
  static const auto table = engine::MethodTable::of<MessageRoom>({
      {"ButtonKick", &MessageRoom::ButtonKick},
      {"ButtonStart", &MessageRoom::ButtonStart},
      {"ButtonClose", &MessageRoom::ButtonClose},
  });
  return &table;
}

void MessageRoom::CallStart() {
  ResetDefault();
  UpdateLanguages();
  UpdateStatus();
}

void MessageRoom::ResetDefault() { Modules::listNamePlayer.clear(); }

void MessageRoom::UpdateLanguages() {
  setText(textStart, say(AllLanguages::netStart));
  setText(textKick, say(AllLanguages::netKick));
  setText(textLeave, say(AllLanguages::netLeave));
}

// The first roster entry fills the player's seat and the second the opponent's. Until a roster
// arrives, the player's own online name stands in the first seat.
void MessageRoom::UpdateStatus() {
  NetworkMagnager* race = NetworkMagnager::Current();
  const auto& roster = Modules::listNamePlayer;
  setText(textTitleMessage, say(AllLanguages::netRoomTitle) + " " + Modules::nameRoomOnline);
  setText(namePlayer, roster.empty() ? Modules::namePlayOnline : roster.front());
  const bool full = roster.size() >= 2;
  setText(nameCompetitor, full ? roster[1] : say(AllLanguages::netWaitOpponent));
  // `countTime` is 3 before any countdown has run, so its value alone does not mean a count is on;
  // the roster must be full too. At 0 the text goes blank.
  const bool counting = full && race && race->countTime >= 1;
  setText(textCount, counting ? say(AllLanguages::netStartsIn) + " " + std::to_string(race->countTime) : "");
  if (engine::Image* seat = avatarCompetitor.get()) {
    const SpriteRef& face = full ? Modules::iconAvatarNull : iconWaiting;
    if (face) seat->sprite = *face;
  }
  if (engine::Button* b = butStart.get()) b->setInteractable(full);
  if (engine::Button* b = butKick.get()) b->setInteractable(full);
}

void MessageRoom::frame() {
  // When `GiveWay` returns true the frame ends here, so the back key is not taken by this dialog.
  if (MessageNetwork::GiveWay(gameObject(), [this] { Close(); })) return;
  if (BackKey::Take()) return ButtonClose();
  UpdateStatus();
}

void MessageRoom::ButtonKick() {
  button();
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->KickPlayer();
}

void MessageRoom::ButtonStart() {
  button();
  if (Modules::listNamePlayer.size() < 2) return;
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->StartGame();
}

void MessageRoom::ButtonClose() {
  button();
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->DisconectNetwork();
  Modules::listNamePlayer.clear();
  Close();
}

// With an animator only the close trigger is set here; without one the object is switched off at
// once.
void MessageRoom::Close() {
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
}
