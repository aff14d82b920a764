#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationComponent.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/anim/PoseMixer.h"

namespace engine {

// A state machine of clips driven by named triggers: dialogs open on
// "TriOpen" and close on "TriClose", the camera moves on "TriPlay".
//   auto* a = panel->addComponent<Animator>();
//   a->addState("Hidden", hiddenClip).addState("Open", openClip).addState("Close", closeClip);
//   a->addTransition(Animator::kAnyState, "Open", "TriOpen");
//   a->addTransition("Open", "Close", "TriClose");
//   a->addExitTransition("Close", "Hidden");  // when the close clip ends
// There is one layer; the first state added is the default one.
class Animator : public AnimationComponent {
 public:
  static constexpr std::string_view kAnyState = "*";

  Animator() = default;
  Animator(const Animator& other);

  Animator& addState(std::string name, AnimationClipPtr clip, WrapMode wrap = WrapMode::Once, float speed = 1.0f);
  // from may be kAnyState; a trigger transition consumes its trigger.
  Animator& addTransition(std::string_view from, std::string_view to, std::string trigger);
  // Taken when the from state's clip reaches its end (each lap for a loop).
  Animator& addExitTransition(std::string_view from, std::string_view to);
  void setDefaultState(std::string_view name);
  bool hasState(std::string_view name) const;

  // A trigger stays set until a transition takes it or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // Jumps to a state at once, at a fraction of its clip (0 the start).
  void play(std::string_view state, float normalizedTime = 0.0f);
  // The state now playing ("" before the first one).
  const std::string& currentState() const;
  bool isInState(std::string_view name) const { return currentState() == name; }
  float normalizedTime() const { return playback_.normalizedTime(); }

  // Unless set, a switched-off animator starts again from its default state.
  void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  void animate(float dt) override;

 protected:
  void enabled() override;
  void disabled() override;

 private:
  struct State {
    std::string name;
    AnimationClipPtr clip;
    WrapMode wrap;
    float speed;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::string trigger;  // empty: at the end of the clip
  };

  int stateIndex(std::string_view name) const;
  void enter(int state, float normalizedTime);
  bool takeTriggerTransition();
  bool takeExitTransition(bool lapEnded);
  void deliverEvents(float dt);
  void samplePose();

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> triggers_;
  int defaultState_ = -1;
  int current_ = -1;
  bool keepStateOnDisable_ = false;

  // What plays now; rebuilt on every state change, never copied.
  ClipPlayback playback_;
  ClipBinding binding_;
  PoseMixer mixer_;
  std::vector<std::string> warned_;
  unsigned entries_ = 0;
};

}  // namespace engine
