#pragma once
// The conductor's clips, written as whole-body poses: a heavy-footed run with
// the whistle hand pumping, a hop over what the hero jumped, a stumble, the
// grab that ends a run, and the idle of the menu, whistle at his lips.
#include <memory>

namespace engine {
class AnimationClip;
}

class ConductorClips {
 public:
  using Clip = std::shared_ptr<const engine::AnimationClip>;
  static Clip Run();
  static Clip Jump();
  static Clip Fall();
  static Clip Stumble();
  static Clip Catch();
  static Clip Idle();
};
