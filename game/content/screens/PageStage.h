#pragma once
// A small 3D stage of a page, far from the track: its own camera draws it
// over the main screen with the page's background colour, and the page's
// interface (without a backdrop of its own) sits on top.
#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

class PageStage {
 public:
  // The stage's root under the container; models go under it, in front of
  // the camera at about (0, 0, 0) to (0, 1.5, 0). Draws only while the
  // container shows.
  static engine::GameObject& Build(engine::GameObject& container, engine::Color background, float distance = 5.5f,
                                   float height = 1.2f, float fieldOfView = 40);
};
