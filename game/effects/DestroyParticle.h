#pragma once
// A one-off effect dropped into the scene: it plays its sound (one of
// several, for variety) when it starts and removes itself once its particles
// are done. A negative timeMore keeps it, for effects that are reused.
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

class DestroyParticle : public engine::Component {
 public:
  AudioClipRef sound;
  std::vector<AudioClipRef> listSound;
  float timeMore = 0;  // seconds after the particles' own duration

 protected:
  void started() override;
};
