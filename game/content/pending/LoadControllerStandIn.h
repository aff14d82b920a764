#pragma once
// Stand-in for the track's loading controller until the segment pool exists:
// waits a frame, then loads the main scene asynchronously.
#include "engine/core/Component.h"

class LoadControllerStandIn : public engine::Component {
 protected:
  void started() override;
};
