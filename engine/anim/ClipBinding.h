#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;

// Where each track of a clip lands below one animated object, resolved once
// when the clip starts instead of searched for every frame.
class ClipBinding {
 public:
  struct Target {
    const AnimationTrack* track = nullptr;
    Ref<Transform> transform;
    std::vector<Ref<Component>> receivers;  // value tracks only
  };

  ClipBinding() = default;
  // Paths that do not resolve are logged once per name in warned.
  ClipBinding(const AnimationClipPtr& clip, Transform& root, std::vector<std::string>& warned);

  const AnimationClipPtr& clip() const { return clip_; }
  const std::vector<Target>& targets() const { return targets_; }

 private:
  AnimationClipPtr clip_;
  std::vector<Target> targets_;
};

}  // namespace engine
