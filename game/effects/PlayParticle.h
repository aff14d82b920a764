#pragma once
// A composed burst (a coin sparkle, a pick-up flash): the sound sits on the
// root, each part of the effect is a direct child with its own particles.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class PlayParticle : public engine::Component {
 public:
  AudioClipRef audioPlay;

  // Coin bursts climb in pitch when they come quickly one after another.
  void Play(bool isCoins);
  // Whether the burst is still showing, judged by its first part.
  bool IsPlay() const;
};
