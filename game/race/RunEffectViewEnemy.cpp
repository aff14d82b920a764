/*
 * Polls the current race once per frame and copies what changed into the view: each new picture of
 * the opponent, and the result once. ResetView puts the view back to waiting whenever the
 * component is enabled. StartView sets statusRun, which blocks further results until the next
 * reset. Widgets that are not set are skipped one by one, so a partly built view still works.
 */
#include "game/race/RunEffectViewEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/race/NetworkMagnager.h"

const engine::MethodTable* RunEffectViewEnemy::methods() const {
  static const auto table =
      engine::MethodTable::of<RunEffectViewEnemy>({{"ResetView", &RunEffectViewEnemy::ResetView}});
  return &table;
}

void RunEffectViewEnemy::ResetView() {
  if (engine::Image* avatar = avatarEnemy.get()) {
    // The opponent's avatar comes first, then the placeholder; with neither, the image keeps the
    // sprite it had.
    if (Modules::fbEnemyAvatar)
      avatar->sprite = *Modules::fbEnemyAvatar;
    else if (Modules::iconAvatarNull)
      avatar->sprite = *Modules::iconAvatarNull;
  }
  if (engine::RawImage* live = imageCheck.get()) live->gameObject().setActive(false);
  if (engine::GameObject* wait = imageLoading.get()) wait->setActive(true);
  if (engine::Text* t = textMessage.get()) t->gameObject().setActive(false);
  if (engine::GameObject* badge = resultBadge.get()) badge->setActive(false);
  statusRun = false;
  // No count from zero up equals -1, so a picture the race already holds is shown again on the
  // next frame.
  shownFrames_ = -1;
}

void RunEffectViewEnemy::StartView(bool gameWin, bool draw) {
  // The first result wins. Without this a second call would set pop_ back to 0 and replay the
  // swell.
  if (statusRun) return;
  statusRun = true;
  if (engine::Text* t = textMessage.get(); t && draw) {
    t->text = AllLanguages::playYouDraw[Modules::indexLanguage];
    t->color = colorDraw;
    t->gameObject().setActive(true);
  } else if (t) {
    const auto& top = gameWin ? AllLanguages::playWinTop : AllLanguages::playLoseTop;
    const auto& down = gameWin ? AllLanguages::playWinDown : AllLanguages::playLoseDown;
    t->text = top[Modules::indexLanguage] + "\n" + down[Modules::indexLanguage];
    t->color = gameWin ? colorWin : colorLose;
    t->gameObject().setActive(true);
  }
  if (engine::GameObject* badge = resultBadge.get()) badge->setActive(true);
  pop_ = 0;
}

void RunEffectViewEnemy::frame() {
  NetworkMagnager* race = NetworkMagnager::Current();
  if (!race) return;
  if (race->statusRun && !statusRun) StartView(race->mesWin, race->mesDraw);
  // The counter tells a new picture from one already shown. It is noted only when a picture
  // exists, so an empty enemyFrame is tried again on the next frame.
  if (race->framesReceived != shownFrames_ && race->enemyFrame) {
    shownFrames_ = race->framesReceived;
    if (engine::RawImage* live = imageCheck.get()) {
      live->setPicture(*race->enemyFrame);
      live->gameObject().setActive(true);
    }
    if (engine::GameObject* wait = imageLoading.get()) wait->setActive(false);
  }
  // The result pops in: a quick swell that settles at full size.
  if (statusRun && pop_ < 1)
    if (engine::Text* t = textMessage.get()) {
      // Rising by 4 per unscaled second, pop_ reaches 1 after a quarter of a second. The sine is 0
      // at both ends and 1 halfway, so the scale goes from 1 to 1.35 at pop_ 0.5 and back to about
      // 1.
      pop_ = std::min(1.f, pop_ + engine::Time::unscaledDeltaTime() * 4);
      const float s = 1 + 0.35f * std::sin(pop_ * 3.14159f);
      t->transform().setLocalScale({s, s, 1});
    }
}
