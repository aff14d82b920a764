/*
 * Runs the opponent search dialog by polling the race manager and the shared player list each
 * frame. CallStart resets the dialog on every opening; frame then gives way to a started race or a
 * service failure, handles the back key, and redraws name, picture and count. The player's own
 * exit goes through ButtonCloseBox, which also leaves the network, while Close only takes the
 * dialog off the screen.
 */
#include "game/race/MessageFindOpponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/BackKey.h"
#include "game/localisation/AllLanguages.h"
#include "game/online/AvatarPicture.h"
#include "game/race/MessageNetwork.h"
#include "game/race/NetworkMagnager.h"

namespace {
void button() { Modules::PlayAudioClipFree(Modules::audioButton, false); }
const std::string& say(const LanguageText& text) { return text[Modules::indexLanguage]; }
// Writes only a changed value, since frame calls this with the same texts again and again.
void setText(const TextRef& ref, const std::string& value) {
  if (engine::Text* t = ref.get())
    if (t->text != value) t->text = value;
}
void showAvatar(engine::Image* image, const SpriteRef& sprite) {
  if (!image) return;
  if (sprite)
    image->sprite = *sprite;
  else if (Modules::iconAvatarNull)
    image->sprite = *Modules::iconAvatarNull;
}
}  // namespace

const engine::MethodTable* MessageFindOpponent::methods() const {
  static const auto table = engine::MethodTable::of<MessageFindOpponent>({
      {"ButtonCloseBox", &MessageFindOpponent::ButtonCloseBox},
      {"UpdateAvatarEnemy", &MessageFindOpponent::UpdateAvatarEnemy},
  });
  return &table;
}

void MessageFindOpponent::CallStart() {
  Modules::fbEnemyAvatar.reset();
  if (NetworkMagnager* race = NetworkMagnager::Current()) {
    race->SendNullAvatar();
    // A refusal left from an earlier search would make GiveWay close this dialog on its first
    // frame. Other failures stay, so that frame can report them.
    if (race->statusText == "no open room") race->statusText.clear();
  }
  showAvatar(myAvatar.get(), Modules::fbMyAvatar);
  // No key built in frame is negative, so the first frame refreshes the picture.
  shownAvatar_ = -1;
  UpdateAvatarEnemy();
  if (engine::GameObject* icon = iconLoading.get()) icon->setActive(true);
  if (engine::Text* n = numLoading.get()) n->gameObject().setActive(false);
  countTime = 3;
  randomRoom = false;
  isClose = false;
  UpdateLanguages();
  setText(nameMe, Modules::namePlayOnline);
  setText(nameEnemy, "");
  setText(textStatus, say(AllLanguages::netWaitOpponent));
}

void MessageFindOpponent::UpdateLanguages() {
  setText(textTitle, say(AllLanguages::netFindTitle));
  setText(textLeave, say(AllLanguages::netLeave));
}

// The opponent's picture once it has come; a missing one stays empty here.
void MessageFindOpponent::UpdateAvatarEnemy() {
  NetworkMagnager* race = NetworkMagnager::Current();
  engine::Image* image = enemyAvatar.get();
  if (!image) return;
  const bool has = race && race->enemyAvatar;
  if (has) {
    Modules::fbEnemyAvatar = std::make_shared<engine::Sprite>(AvatarPicture::ToSprite(*race->enemyAvatar));
    image->sprite = *Modules::fbEnemyAvatar;
  }
  image->gameObject().setActive(has || Modules::listNamePlayer.size() >= 2);
  if (!has && Modules::iconAvatarNull) image->sprite = *Modules::iconAvatarNull;
}

void MessageFindOpponent::frame() {
  if (MessageNetwork::GiveWay(gameObject(), [this] { Close(); })) return;
  if (BackKey::Take()) return ButtonCloseBox();
  NetworkMagnager* race = NetworkMagnager::Current();
  const auto& roster = Modules::listNamePlayer;
  const bool full = roster.size() >= 2;
  // Adds 2 for a received picture and 1 for a full room. An opponent who joins before the picture
  // arrives gives 1, then 3, and each change redraws once.
  const int avatarKey = (race && race->enemyAvatar ? 2 : 0) + (full ? 1 : 0);
  if (avatarKey != shownAvatar_) {
    shownAvatar_ = avatarKey;
    UpdateAvatarEnemy();
  }
  if (full) {
    const std::string& me = Modules::namePlayOnline;
    // Either player may be first in the list: with "Ann", "Bob" and the own name "Bob", entry 0 is
    // the opponent.
    setText(nameEnemy, roster[0] == me ? roster[1] : roster[0]);
  }
  // Without a race manager the last count is kept.
  countTime = race ? race->countTime : countTime;
  const bool counting = full && race;
  if (engine::GameObject* icon = iconLoading.get()) icon->setActive(!counting);
  if (engine::Text* n = numLoading.get()) {
    n->gameObject().setActive(counting);
    setText(numLoading, std::to_string(countTime));
  }
  setText(textStatus, counting ? say(AllLanguages::netStartsIn) : say(AllLanguages::netWaitOpponent));
}

void MessageFindOpponent::ButtonCloseBox() {
  button();
  isClose = true;
  // Leaving the network comes with clearing the shared list; otherwise the next search could begin
  // with a full room and an old name.
  if (NetworkMagnager* race = NetworkMagnager::Current()) race->DisconectNetwork();
  Modules::listNamePlayer.clear();
  Close();
}

void MessageFindOpponent::Close() {
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setTrigger("TriClose");
  else
    gameObject().setActive(false);
}
