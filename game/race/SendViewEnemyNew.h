#pragma once
// The live view of the own run: a small camera draws into `myRender`, and
// ten times a second the 60 x 80 picture is read back and JPEG-encoded for
// the opponent. The frame is kept in `byteImage` until the race manager
// takes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RenderTarget;
}

class SendViewEnemyNew : public engine::Component {
 public:
  std::shared_ptr<engine::RenderTarget> myRender;
  int widthImage = 60;
  int heighImage = 80;
  bool isWriting = true;
  int maxPing = 500;  // kept for the room service; read by nothing here
  std::vector<std::uint8_t> byteImage;
  bool statusSend = false;

  const engine::MethodTable* methods() const override;
  void CallStart();
  void UpdateSendImage();
  // The newest frame, once; empty when none is ready.
  std::vector<std::uint8_t> TakeFrame();
};
