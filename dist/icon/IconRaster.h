#pragma once
// Draws the icon's shapes into a picture of any size: every pixel is the
// average of a grid of samples, so edges stay smooth down to 16 pixels.
#include <vector>

#include "IconShape.h"
#include "engine/picture/Picture.h"

class IconRaster {
 public:
  static engine::Picture Render(const std::vector<IconShape>& shapes, const IconShape& tile, int size);
};
