#pragma once
// The opponent view during a race: the opponent's run as a small live
// picture with his avatar, then the race's result over it ("YOU WIN" in
// green, "YOU LOSE" in red) until the result screen takes over.
#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

class RunEffectViewEnemy : public engine::Component {
 public:
  TextRef textMessage;
  engine::Color colorWin = engine::Color::rgb255(60, 230, 90);
  engine::Color colorLose = engine::Color::rgb255(255, 70, 60);
  engine::Color colorDraw = engine::Color::rgb255(255, 214, 64);
  engine::Ref<engine::Image> avatarEnemy;
  engine::Ref<engine::RawImage> imageCheck;  // the live picture
  ObjectRef imageLoading;                    // until the first frame
  ObjectRef resultBadge;                     // behind textMessage
  bool statusRun = false;

  void ResetView();
  void StartView(bool gameWin, bool draw = false);
  const engine::MethodTable* methods() const override;

 protected:
  void enabled() override { ResetView(); }
  void frame() override;

 private:
  int shownFrames_ = -1;
  float pop_ = 0;
};
