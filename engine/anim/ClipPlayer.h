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

// Plays named clips on the bones below its object, as the hero and the
// chaser are animated: each clip has its own speed, wrap and layer; playing
// one stops the others of its layer; a higher layer overrides lower ones.
//   auto* p = hero->addComponent<ClipPlayer>();
//   p->addClip(runClip, WrapMode::Loop);
//   p->addClip(jumpClip);
//   p->setSpeed("Jump", 1.75f);
//   p->rewind("Jump");
//   p->play("Jump");  // stops "Run"; isPlaying("Jump") until it ends
class ClipPlayer : public AnimationComponent {
 public:
  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer& other);

  // Under the clip's own name, replacing a clip of that name.
  void addClip(AnimationClipPtr clip, WrapMode wrap = WrapMode::Once, int layer = 0);
  void addClip(AnimationClipPtr clip, std::string name, WrapMode wrap, int layer);
  bool hasClip(std::string_view name) const;
  // Seconds at speed 1; 0 for a clip it does not have.
  float length(std::string_view name) const;
  float speed(std::string_view name) const;
  void setSpeed(std::string_view name, float speed);
  WrapMode wrapMode(std::string_view name) const;
  void setWrapMode(std::string_view name, WrapMode wrap);
  int layer(std::string_view name) const;
  void setLayer(std::string_view name, int layer);
  float time(std::string_view name) const;
  void setTime(std::string_view name, float seconds);

  // Starts a clip at full weight and stops the rest of its layer. A clip
  // already playing goes on from where it is; rewind it to restart it.
  bool play(std::string_view name);
  // Fades a clip in and the rest of its layer out over the given seconds.
  bool crossFade(std::string_view name, float seconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  void rewind();
  void rewind(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  // Played whenever the player is switched on with nothing playing.
  void setDefaultClip(std::string_view name) { defaultClip_ = name; }

  void animate(float dt) override;

 protected:
  void enabled() override;

 private:
  struct ClipState {
    ClipState(std::string n, ClipPlayback p, int l) : name(std::move(n)), playback(std::move(p)), layer(l) {}
    std::string name;
    ClipPlayback playback;
    int layer = 0;
    bool playing = false;
    bool sampleOnce = false;  // ended this frame: its last pose is still shown
    float weight = 0.0f;
    float fadeTarget = 0.0f;
    float fadeRate = 0.0f;  // weight per second; 0 holds
    ClipBinding binding;
  };

  ClipState* find(std::string_view name);
  const ClipState* find(std::string_view name) const;
  ClipState* findOrLog(std::string_view name, const char* what);
  void start(ClipState& state, float weight);
  static void halt(ClipState& state);
  bool advance(std::size_t index, float dt);
  void fade(ClipState& state, float dt);
  void samplePose();

  std::vector<ClipState> clips_;
  std::string defaultClip_;
  PoseMixer mixer_;
  std::vector<std::string> warned_;
  unsigned changes_ = 0;  // grows whenever clips are added, played or stopped
};

}  // namespace engine
