#pragma once
// The chime of a bonus text: it sounds each time the text appears.
#include "engine/core/Component.h"

class PlayAudioOnEnable : public engine::Component {
 protected:
  void enabled() override;
};
