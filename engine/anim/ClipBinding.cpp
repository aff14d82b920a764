/*
 * Resolves each track of a clip to a transform below the root and, for value tracks, to the
 * components that can take values. Tracks whose child is missing are left out, so the rest of the
 * clip still plays.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>

#include "engine/anim/AnimatedValueTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void warnOnce(std::vector<std::string>& warned, const std::string& key, const std::string& line) {
  if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
  warned.push_back(key);
  log(line);
}

}  // namespace

ClipBinding::ClipBinding(const AnimationClipPtr& clip, Transform& root, std::vector<std::string>& warned)
    : clip_(clip) {
  if (!clip_) return;
  const std::string& owner = root.gameObject().name();
  for (const AnimationTrack& track : clip_->tracks()) {
    Transform* target = track.path().empty() ? &root : root.find(track.path());
    if (!target) {
      // The key holds clip and path but not the property, so position and rotation tracks on one
      // missing child log a single line.
      warnOnce(warned, clip_->name() + "|" + track.path(),
               "Animation \"" + clip_->name() + "\" on \"" + owner + "\": no child \"" + track.path() +
                   "\"; its track is skipped");
      continue;
    }
    // The track pointer leads into the clip, which clip_ keeps alive as long as this binding.
    Target bound{&track, Ref<Transform>(target), {}};
    if (track.property() == AnimatedProperty::Value) {
      for (Component* c : target->gameObject().getComponents<Component>())
        if (dynamic_cast<AnimatedValueTarget*>(c)) bound.receivers.emplace_back(c);
      // The test is only for components that accept named values; whether one knows this channel
      // isn't asked here.
      if (bound.receivers.empty())
        warnOnce(warned, clip_->name() + "|" + track.path() + "|" + track.channel(),
                 "Animation \"" + clip_->name() + "\" on \"" + owner + "\": nothing on \"" + track.path() +
                     "\" takes the value \"" + track.channel() + "\"");
    }
    targets_.push_back(std::move(bound));
  }
}

}  // namespace engine
