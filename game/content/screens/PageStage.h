#pragma once
// A small 3D stage of a page, far from the track: its own camera draws it
// into a picture that is the page's backdrop, under the page's interface.
#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PageStage {
 public:
  // The stage's root under the container; models go under it, in front of
  // the camera at about (0, 0, 0) to (0, 1.5, 0). Draws only while the
  // container shows.
  static engine::GameObject& Build(engine::GameObject& container, engine::Transform* canvas, engine::Color background,
                                   float distance = 5.5f, float height = 1.2f, float fieldOfView = 40, float pitch = 6);
};
