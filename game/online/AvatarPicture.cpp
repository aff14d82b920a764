/*
 * Downloads a player's picture, cuts it to the size limit and hands it to a screen element, a
 * shared slot or both.
 */
#include "game/online/AvatarPicture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

engine::Picture AvatarPicture::Cropped(const engine::Picture& picture) {
  const int w = std::min(picture.width(), maxSide);
  const int h = std::min(picture.height(), maxSide);
  if (w == picture.width() && h == picture.height()) return picture;
  // The top edge moves down by the rows cut off: a 300 x 200 picture keeps 128 x 128 starting at
  // row 72.
  return picture.crop({0, picture.height() - h, w, h});
}

engine::Sprite AvatarPicture::ToSprite(const engine::Picture& picture) {
  return engine::Sprite{engine::Texture::fromPicture(picture)};
}

// The arguments are taken by value because the routine runs on after its caller has returned. The
// target is looked up only after the download, as it may be gone by then.
engine::Routine AvatarPicture::Load(std::string url, engine::Ref<engine::Image> target,
                                    std::shared_ptr<std::optional<engine::Picture>> slot) {
  if (url.empty() || url == "Null") co_return;
  engine::platform::WebRequest request = engine::platform::Platform::current().web().getPicture(url);
  while (!request.isDone()) co_await engine::WaitSecondsUnscaled{0.1f};
  if (request.hasError()) {
    engine::log("avatar picture: not loaded (", request.error(), ")");
  } else if (auto picture = request.picture(); picture && !picture->empty()) {
    engine::Picture shown = Cropped(*picture);
    if (engine::Image* image = target.get()) image->sprite = ToSprite(shown);
    // Moved only after the sprite has been made from it; the other way round the element would get
    // an emptied picture.
    if (slot) *slot = std::move(shown);
  }
  request.release();
}
