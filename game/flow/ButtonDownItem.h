#pragma once
// A row of a list that opens to show more and closes again: pressed, it grows
// from its small height to its full one over a few physics steps (closing the
// other open rows), and shrinks back on a second tap or on release. While it
// opens the list stops springing and gliding, and if it was pressed low on
// the screen the list scrolls up with it so the row stays in view. The row's
// height is the height of the object two levels up (the list's cell).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace engine {
class RectTransform;
class ScrollList;
}  // namespace engine

class ButtonDownItem : public engine::Component {
 public:
  ObjectRef listItems;  // holds all rows
  float minHeightItem = 80;
  float maxHeightItem = 160;
  int timeRun = 10;  // physics steps of the animation
  bool statusOpen = false;
  ObjectRef objParent;                           // the scrolled content
  engine::Ref<engine::ScrollList> myScrollrect;  // optional
  float pointWorld = -1;
  float originElas = 0, originDeceler = 0;
  engine::Ref<engine::RectTransform> layoutEdit;
  float stepRun = 0;
  bool mesRun = false;
  int runTime = 0;
  int typeRun = 1;  // +1 opening, -1 closing
  bool pullUp = false;

  void ButtonClick();
  void ButtonDown();
  void ButtonUp();

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
  void step() override;

 private:
  void StartRun(int direction);
  void SetHeight(float height);
  float Height() const;
};
