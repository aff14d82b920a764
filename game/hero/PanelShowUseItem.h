#pragma once
// The panel of one timed power-up on the run's display: its icon and a bar
// draining in physics steps. It times the power-up: when the bar is empty it
// takes the power-up off the hero. Panels stand in two columns under
// `Modules.containMesItems` (even slots left, odd slots right, row = slot / 2)
// and fall into place on the one below.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
}

class PanelShowUseItem : public engine::Component {
 public:
  static constexpr float kRowHeight = 60;
  static constexpr float kLeftX = -490, kRightX = 250;
  static constexpr float kPushDown = 7000;

  int numberSlot = 0;
  TypeItems codeItemNow = TypeItems::sneaker;
  FloatPair timeUseItem = {0, 0};
  int totalTime = 0;    // physics steps the power-up lasts
  int runTimeCool = 0;  // physics steps counted so far
  engine::Ref<engine::Image> imgProgressBar;
  bool handleContent = true;

  // Draws a new duration (whole seconds between the two ends) and starts the count again.
  void ResetTime(FloatPair newTime);
  // Ends the panel at the next physics step; with `handleContentInput` the
  // power-up comes off the hero with it.
  void RemovePanel(bool handleContentInput);
  void SetClosePanel();
  void DestroyPanel();
  bool closing() const { return closing_; }
  float fill() const;

  // Opens the panel of a timed power-up, or restarts the one already showing it.
  static PanelShowUseItem* SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon);
  static PanelShowUseItem* Find(TypeItems codeItem);
  // Finishes every panel of that power-up at once.
  static void FinishAll(TypeItems codeItem, bool handleContentInput = true);

  const engine::MethodTable* methods() const override;

 protected:
  void started() override;
  void step() override;

 private:
  bool Counts() const;
  void ShowFill();
  bool closing_ = false;
};
