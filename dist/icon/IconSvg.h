#pragma once
// The icon's shapes as an SVG document, the scalable icon of the desktop.
#include <string>
#include <vector>

#include "IconShape.h"

class IconSvg {
 public:
  static std::string Document(const std::vector<IconShape>& shapes, const IconShape& tile);
};
