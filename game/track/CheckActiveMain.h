#pragma once
// Keeps the segment pool shown exactly while its own object (the game page)
// is, so the track never draws behind another page.
#include "engine/core/Component.h"

class CheckActiveMain : public engine::Component {
 protected:
  void enabled() override;
  void disabled() override;
};
