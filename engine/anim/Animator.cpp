/*
 * Runs a state machine in which each state plays one clip. Every state change goes through enter,
 * which rebuilds the playback and the track binding and raises entries_. A frame first takes at
 * most one trigger transition, then advances the clip and sends its events, then checks for an
 * exit transition, and last writes the pose. Event handlers can call back into the animator, so
 * the code compares entries_ before and after to notice a change of state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Only the setup is copied. The binding refers to the other object's children, so the copy starts
// with no current state, no triggers set and an empty binding, and enters its own default state
// later.
Animator::Animator(const Animator& other)
    : AnimationComponent(other),
      states_(other.states_),
      transitions_(other.transitions_),
      defaultState_(other.defaultState_),
      keepStateOnDisable_(other.keepStateOnDisable_) {}

int Animator::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::hasState(std::string_view name) const { return stateIndex(name) >= 0; }

Animator& Animator::addState(std::string name, AnimationClipPtr clip, WrapMode wrap, float speed) {
  if (name.empty() || hasState(name)) {
    log("Animator on \"", gameObject().name(), "\": state \"", name, "\" is empty or taken; ignored");
    return *this;
  }
  states_.push_back({std::move(name), std::move(clip), wrap, speed});
  if (defaultState_ < 0) {
    defaultState_ = 0;
    // Built on a live object: it is in its first state at once, as if it
    // had been switched on with it.
    if (isActiveAndEnabled()) enter(0, 0.0f);
  }
  return *this;
}

Animator& Animator::addTransition(std::string_view from, std::string_view to, std::string trigger) {
  const int source = from == kAnyState ? -1 : stateIndex(from);
  const int target = stateIndex(to);
  // A missing state and kAnyState both give source -1, so the name has to be compared again;
  // otherwise a misspelled state would become a transition from any state.
  if ((source < 0 && from != kAnyState) || target < 0 || trigger.empty()) {
    log("Animator on \"", gameObject().name(), "\": transition \"", from, "\" -> \"", to, "\" on \"", trigger,
        "\" names a missing state or no trigger; ignored");
    return *this;
  }
  transitions_.push_back({source, target, std::move(trigger)});
  return *this;
}

Animator& Animator::addExitTransition(std::string_view from, std::string_view to) {
  const int source = stateIndex(from);
  const int target = stateIndex(to);
  if (source < 0 || target < 0) {
    log("Animator on \"", gameObject().name(), "\": exit \"", from, "\" -> \"", to,
        "\" names a missing state; ignored");
    return *this;
  }
  // The empty trigger marks an exit transition. addTransition refuses empty triggers, so the two
  // kinds can't be confused.
  transitions_.push_back({source, target, {}});
  return *this;
}

void Animator::setDefaultState(std::string_view name) {
  const int index = stateIndex(name);
  if (index < 0) {
    log("Animator on \"", gameObject().name(), "\": no state \"", name, "\" to start in");
    return;
  }
  // Only the next start is affected; a state already playing goes on.
  defaultState_ = index;
}

void Animator::setTrigger(std::string_view name) {
  if (name.empty()) {
    log("Animator on \"", gameObject().name(), "\": a trigger needs a name");
    return;
  }
  // Triggers are a set, not a count: setting one twice before it is taken still causes a single
  // transition.
  if (!isTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) { std::erase(triggers_, name); }

bool Animator::isTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::play(std::string_view state, float normalizedTime) {
  const int index = stateIndex(state);
  if (index < 0) {
    log("Animator on \"", gameObject().name(), "\": no state \"", state, "\" to play");
    return;
  }
  enter(index, normalizedTime);
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ < 0 ? none : states_[static_cast<std::size_t>(current_)].name;
}

// The index must be valid; callers check it first. A state may have no clip, and then nothing is
// bound.
void Animator::enter(int state, float normalizedTime) {
  const State& s = states_[static_cast<std::size_t>(state)];
  current_ = state;
  playback_ = ClipPlayback(s.clip, s.wrap, s.speed);
  // A fraction of 0.5 in a 2 second clip starts at 1 second.
  if (normalizedTime > 0.0f && s.clip) playback_.setTime(normalizedTime * s.clip->length());
  binding_ = ClipBinding(s.clip, transform(), warned_);
  // Counted even when the same state is entered again, which comparing current_ would miss.
  ++entries_;
}

void Animator::enabled() {
  AnimationComponent::enabled();
  // With keepStateOnDisable_ set, a state entered earlier resumes where it stopped, and only the
  // very first start enters the default.
  if (defaultState_ >= 0 && (current_ < 0 || !keepStateOnDisable_)) enter(defaultState_, 0.0f);
}

void Animator::disabled() {
  AnimationComponent::disabled();
  if (!keepStateOnDisable_) triggers_.clear();
}

bool Animator::takeTriggerTransition() {
  // Transitions from any state come first, then those of the current state,
  // each in the order added; one transition a frame.
  for (int pass = 0; pass < 2; ++pass)
    for (const Transition& t : transitions_) {
      // Any-state transitions also apply to their own target, so a trigger for the state now
      // playing restarts it.
      const bool applies = pass == 0 ? t.from < 0 : t.from == current_;
      if (!applies || t.trigger.empty() || !isTriggerSet(t.trigger)) continue;
      // The trigger is used up before entering, so it can't fire again next frame.
      resetTrigger(t.trigger);
      enter(t.to, 0.0f);
      return true;
    }
  return false;
}

bool Animator::takeExitTransition(bool lapEnded) {
  if (!lapEnded) return false;
  for (const Transition& t : transitions_)
    if (t.from == current_ && t.trigger.empty()) {
      enter(t.to, 0.0f);
      return true;
    }
  return false;
}

void Animator::deliverEvents(float dt) {
  const unsigned entry = entries_;
  // Playback moves its clock before each call to a handler and writes nothing more once stopped,
  // so a state entered by a handler keeps its own start time.
  playback_.advance(dt, [&](const AnimationEvent& e) {
    gameObject().sendMessage(e.method, e.argument);
    // The handler may have switched this animator off or changed its state;
    // the rest of this clip's events no longer apply then.
    return entries_ == entry && isActiveAndEnabled();
  });
}

void Animator::samplePose() {
  if (!playback_.clip()) return;
  mixer_.add(binding_, playback_.time(), 1.0f);
  mixer_.apply();
}

void Animator::animate(float dt) {
  if (dt <= 0.0f) return;  // frozen: no time, no transitions, no events
  if (current_ < 0) {
    if (defaultState_ < 0) return;
    enter(defaultState_, 0.0f);
  }
  // Triggers come before the advance, so the new state receives this frame's time. A trigger set
  // by an event handler waits for the next frame.
  takeTriggerTransition();
  const unsigned entry = entries_;
  deliverEvents(dt);
  // A handler changed the state or switched the animator off. The end of the old clip no longer
  // counts, so the exit check is skipped and whatever state is now current is posed.
  if (entries_ != entry || !isActiveAndEnabled()) {
    samplePose();
    return;
  }
  // Loop reports its end by laps and Once by ended(); ClampForever isn't marked as ended, so its
  // time is compared with the clip length.
  const bool wrapped = playback_.lapsLastAdvance() > 0;
  const bool ended =
      playback_.ended() || (playback_.wrap() == WrapMode::ClampForever && playback_.normalizedTime() >= 1.0f);
  takeExitTransition(wrapped || ended);
  // Sampling last means a state entered by an exit transition shows its first pose in this same
  // frame.
  samplePose();
}

}  // namespace engine
