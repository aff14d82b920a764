/*
 * Plays one-shot clips through a shared pool of sources, raising the pitch of coins taken in quick
 * succession, and looping clips through a source on the given object.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/Modules.h"

void Modules::PlayAudioClipFree(const AudioClipRef& audio, bool typeCoin) {
  if (!audio || volumeAction < 1) return;
  float t = engine::Time::time();
  if (typeCoin) {
    // Returning here leaves oldTime alone, so a dropped coin neither raises the pitch nor prolongs
    // the streak.
    if (t - oldTimePlayCoin < 0.1f) return;
    // A gap of 0.3 s climbs one step, up to maxPitchCoin; 0.5 s or more, or the zero ResetGame
    // writes, starts again from minPitchCoin.
    if (oldTime == 0 || t - oldTime >= 0.5f) {
      pitchCoin = minPitchCoin;
    } else {
      pitchCoin += numChangePith;
      if (pitchCoin > maxPitchCoin) pitchCoin = maxPitchCoin;
    }
    oldTime = t;
  }
  engine::AudioSource* player = nullptr;
  for (const auto& ref : audioSource) {
    engine::AudioSource* s = ref.get();
    if (!s) continue;
    if (!player) player = s;  // all busy: the first one is cut off
    if (!s->isPlaying()) {
      player = s;
      break;
    }
  }
  if (!player) return;
  player->setClip(audio);
  if (typeCoin) {
    player->setPitch(pitchCoin);
    oldTimePlayCoin = t;
  } else {
    player->setPitch(1);
  }
  player->play();
}

void Modules::PlayAudioClipLoop(const AudioClipRef& audio, engine::Transform* tran) {
  if (!tran) return;
  engine::GameObject& obj = tran->gameObject();
  auto* player = obj.getComponent<engine::AudioSource>();
  if (!player) player = obj.addComponent<engine::AudioSource>();
  player->setClip(audio);
  player->setVolume(static_cast<float>(volumeBackground));
  player->setLoop(true);
  player->play();
}
