#pragma once
// A player's picture from the score lists: downloaded by address, shown at
// most 128 x 128 (a larger one is cropped, not scaled, keeping its
// bottom-left corner as the rival panel does). A broken, oversized or
// missing picture leaves the element's default picture.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/picture/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class AvatarPicture {
 public:
  static constexpr int maxSide = 128;

  static engine::Picture Cropped(const engine::Picture& picture);
  static engine::Sprite ToSprite(const engine::Picture& picture);
  // Downloads `url` and shows it on `target` if that still exists; the
  // picture also goes to `slot` when one is given.
  static engine::Routine Load(std::string url, engine::Ref<engine::Image> target,
                              std::shared_ptr<std::optional<engine::Picture>> slot = nullptr);
};
