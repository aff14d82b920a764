/*
 * Captures the own run on a repeating call and hands each encoded frame out once. CallStart sets
 * up the timer, UpdateSendImage fills byteImage and raises statusSend, and TakeFrame lowers it
 * again.
 */
#include "game/race/SendViewEnemyNew.h"

#include "engine/core/MethodTable.h"
#include "engine/picture/Picture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "game/state/Modules.h"

const engine::MethodTable* SendViewEnemyNew::methods() const {
  static const auto table = engine::MethodTable::of<SendViewEnemyNew>({
      {"UpdateSendImage", &SendViewEnemyNew::UpdateSendImage},
  });
  return &table;
}

void SendViewEnemyNew::CallStart() {
  statusSend = false;
  // Cancelled first so that a second CallStart does not leave two timers running.
  cancelCall("UpdateSendImage");
  if (isWriting) callRepeating("UpdateSendImage", 0.1f, 0.1f);
}

void SendViewEnemyNew::UpdateSendImage() {
  if (!Modules::startViewOnline || !myRender || !engine::SceneRenderer::installed()) return;
  engine::Picture frame = engine::SceneRenderer::readPixels(*myRender).crop({0, 0, widthImage, heighImage});
  // Only a picture of exactly the configured size is encoded; otherwise the previous frame and its
  // flag stay as they were.
  if (frame.width() != widthImage || frame.height() != heighImage) return;
  // Overwrites a frame nobody has taken yet, so a slow reader skips old pictures instead of
  // queueing them.
  byteImage = frame.encodeJpeg(70);
  statusSend = true;
}

std::vector<std::uint8_t> SendViewEnemyNew::TakeFrame() {
  if (!statusSend) return {};
  statusSend = false;
  return std::move(byteImage);
}
