#pragma once
// Lays the active children of its object out top to bottom, one row of
// `rowHeight` after another: the language list's rows, however many there are.
#include "engine/core/Component.h"

class StackRows : public engine::Component {
 public:
  float rowHeight = 48;
  float spacing = 6;
  // Grows the object's own height to hold its rows (a scroll list's content).
  bool fitHeight = false;

 protected:
  void lateFrame() override;
};
