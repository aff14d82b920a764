/*
 * Gathers weighted samples per animated property and then writes one result for each. add() is
 * called once per clip and sums into entries_; apply() divides the sums by their weight, writes
 * them and empties the list for the next frame. Entries hold raw pointers into the bindings and
 * tracks, so these must stay alive from add() to apply().
 */
#include "engine/anim/PoseMixer.h"

#include <algorithm>

#include "engine/anim/AnimatedValueTarget.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Transform.h"

namespace engine {

// The returned reference holds only until the next call, since push_back may move the entries.
PoseMixer::Entry& PoseMixer::entry(Transform* transform, AnimatedProperty property, const std::string& channel,
                                   const std::vector<Ref<Component>>* receivers) {
  for (Entry& e : entries_)
    if (e.transform == transform && e.property == property && *e.channel == channel) return e;
  entries_.push_back({transform, property, &channel, receivers});
  return entries_.back();
}

void PoseMixer::add(const ClipBinding& binding, float time, float weight) {
  if (weight <= 0.0f) return;
  for (const auto& target : binding.targets()) {
    Transform* transform = target.transform.get();
    // A bone that no longer exists is skipped, and the rest of the clip still plays.
    if (!transform) continue;
    const AnimationTrack& track = *target.track;
    Entry& e = entry(transform, track.property(), track.channel(), &target.receivers);
    switch (track.property()) {
      case AnimatedProperty::LocalPosition:
      case AnimatedProperty::LocalScale: e.vector += track.sampleVector(time) * weight; break;
      case AnimatedProperty::LocalRotation: {
        glm::quat q = track.sampleRotation(time);
        // Keep every sample on the same side as the first one, or the
        // average of two near-equal rotations could cancel out.
        if (e.weight > 0.0f && glm::dot(e.rotation, q) < 0.0f) q = -q;
        e.rotation += q * weight;
        break;
      }
      case AnimatedProperty::Value: e.value += track.sampleValue(time) * weight; break;
    }
    e.weight += weight;
  }
}

void PoseMixer::write(const Entry& e) {
  // Two clips at 0.25 each give a weight of 0.5: norm 2 turns their sum into a true average, and w
  // then moves the object halfway from its current pose towards it.
  const float w = std::min(e.weight, 1.0f);
  const float norm = 1.0f / e.weight;
  switch (e.property) {
    case AnimatedProperty::LocalPosition:
      e.transform->setLocalPosition(glm::mix(e.transform->localPosition(), e.vector * norm, w));
      break;
    case AnimatedProperty::LocalScale:
      e.transform->setLocalScale(glm::mix(e.transform->localScale(), e.vector * norm, w));
      break;
    case AnimatedProperty::LocalRotation: {
      // Normalizing takes the place of norm here, as the weighted sum of quaternions is not of
      // unit length.
      const glm::quat blended = glm::normalize(e.rotation);
      e.transform->setLocalRotation(w >= 1.0f ? blended : glm::slerp(e.transform->localRotation(), blended, w));
      break;
    }
    case AnimatedProperty::Value: {
      // Values have no "current" to fall back on; the blend of what plays is it.
      const float value = e.value * norm;
      for (const auto& receiver : *e.receivers)
        if (auto* target = dynamic_cast<AnimatedValueTarget*>(receiver.get()))
          target->setAnimatedValue(*e.channel, value);
      break;
    }
  }
}

void PoseMixer::apply() {
  for (const Entry& e : entries_)
    if (e.weight > 0.0f) write(e);
  entries_.clear();
}

}  // namespace engine
