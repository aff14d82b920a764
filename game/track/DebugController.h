#pragma once
// The on-screen debug log: appends the frame rate every second and keeps
// the text to its last 30 lines.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

class DebugController : public engine::Component {
 public:
  TextRef textDebug;
  bool checkFPS = true;

  void UpdateFPS();
  void TrimLines();
  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
};
