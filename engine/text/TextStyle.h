#pragma once

#include "engine/text/Language.h"
#include "engine/text/TextAnchor.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How to lay a text out. Sizes are in output pixels.
struct TextStyle {
  float fontSize = 24;
  glm::vec4 colour{1, 1, 1, 1};
  TextAnchor anchor = TextAnchor::UpperLeft;
  glm::vec2 box{0, 0};   // the area aligned in; also the wrap width and best-fit limits
  bool wrap = true;      // break lines at box.x (never when box.x <= 0)
  bool richText = true;  // read <color> markup
  bool bestFit = false;  // shrink (down to minSize) or grow (up to maxSize) until it fits the box
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;  // multiple of the font's own line height
  Language language = Language::English;
  bool display = false;  // the bold display faces, for titles and numbers
};

}  // namespace engine
