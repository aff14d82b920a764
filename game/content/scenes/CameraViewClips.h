#pragma once
// The main camera's views as animator states: the menu view of the hero from
// the front ("CameraMenu"), the swing round behind him ("CameraPlay", which
// calls StartMainGame as it ends) and the run view ("CameraMenuRun"), where
// the follower takes over.
#include <glm/vec3.hpp>

namespace engine {
class Animator;
}

struct CameraView {
  glm::vec3 point;
  glm::vec3 angle;  // Euler degrees
};

class CameraViewClips {
 public:
  static CameraView Menu();
  static CameraView Run();
  static void AddStates(engine::Animator& animator);
};
