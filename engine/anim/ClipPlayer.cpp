/*
 * Advances a set of named clips each frame and blends them into one pose. play() and crossFade()
 * set flags, weights and fade rates through start() and halt(); the motion itself happens in
 * animate(), which moves the playing clips and their fades on in turn and then lets samplePose()
 * hand times and weights to the PoseMixer. Animation events run game code in the middle of that
 * loop, and this code may call back in here. changes_ is how advance() notices such a call and
 * ends the round early.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Speed, wrap and layer carry over, while time, weight and fades start afresh. The default clip is
// copied too, so enabled() can start it on the copy.
ClipPlayer::ClipPlayer(const ClipPlayer& other) : AnimationComponent(other), defaultClip_(other.defaultClip_) {
  // A copy has the same clips but nothing playing yet, and binds its own bones.
  for (const ClipState& s : other.clips_)
    clips_.emplace_back(s.name, ClipPlayback(s.playback.clip(), s.playback.wrap(), s.playback.speed()), s.layer);
}

void ClipPlayer::addClip(AnimationClipPtr clip, WrapMode wrap, int layer) {
  if (!clip) {
    log("ClipPlayer on \"", gameObject().name(), "\": no clip to add");
    return;
  }
  // The name has to be copied out before the clip pointer is moved from.
  std::string name = clip->name();
  addClip(std::move(clip), std::move(name), wrap, layer);
}

void ClipPlayer::addClip(AnimationClipPtr clip, std::string name, WrapMode wrap, int layer) {
  if (!clip || name.empty()) {
    log("ClipPlayer on \"", gameObject().name(), "\": a clip needs a clip and a name");
    return;
  }
  // Counted before the list is touched, so an advance() whose event handler led here stops using
  // its clip.
  ++changes_;
  // Replacing swaps the whole state: the clip is then stopped, at speed 1, without fade or
  // binding, even if the old one was playing.
  if (ClipState* existing = find(name)) {
    *existing = ClipState(std::move(name), ClipPlayback(std::move(clip), wrap, 1.0f), layer);
    return;
  }
  clips_.emplace_back(std::move(name), ClipPlayback(std::move(clip), wrap, 1.0f), layer);
}

ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) {
  for (ClipState& s : clips_)
    if (s.name == name) return &s;
  return nullptr;
}

const ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) const {
  for (const ClipState& s : clips_)
    if (s.name == name) return &s;
  return nullptr;
}

// Used by the calls that need the clip to exist. The plain getters use find() instead and answer
// an unknown name with a default, without logging.
ClipPlayer::ClipState* ClipPlayer::findOrLog(std::string_view name, const char* what) {
  ClipState* s = find(name);
  if (!s) log("ClipPlayer on \"", gameObject().name(), "\": ", what, " of a clip it does not have: \"", name, "\"");
  return s;
}

bool ClipPlayer::hasClip(std::string_view name) const { return find(name) != nullptr; }

float ClipPlayer::length(std::string_view name) const {
  const ClipState* s = find(name);
  // The clip pointer needs no check, as addClip() turns null clips away.
  return s ? s->playback.clip()->length() : 0.0f;
}

float ClipPlayer::speed(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->playback.speed() : 1.0f;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
  if (ClipState* s = findOrLog(name, "speed")) s->playback.setSpeed(speed);
}

WrapMode ClipPlayer::wrapMode(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->playback.wrap() : WrapMode::Once;
}

void ClipPlayer::setWrapMode(std::string_view name, WrapMode wrap) {
  if (ClipState* s = findOrLog(name, "wrap mode")) s->playback.setWrap(wrap);
}

int ClipPlayer::layer(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->layer : 0;
}

// Nothing is stopped here: a playing clip moved to a layer where another one plays shares that
// layer's weight with it until the next play() or crossFade() there.
void ClipPlayer::setLayer(std::string_view name, int layer) {
  if (ClipState* s = findOrLog(name, "layer")) s->layer = layer;
}

float ClipPlayer::time(std::string_view name) const {
  const ClipState* s = find(name);
  return s ? s->playback.time() : 0.0f;
}

// This lasts only for a clip that is already playing, because start() rewinds a stopped one.
void ClipPlayer::setTime(std::string_view name, float seconds) {
  if (ClipState* s = findOrLog(name, "time")) s->playback.setTime(seconds);
}

// The given weight and the rewind apply only to a stopped clip. One that is playing keeps its time
// and weight, so a cross-fade back to a clip that is half faded out rises from there without a
// jump.
void ClipPlayer::start(ClipState& state, float weight) {
  if (!state.playing) {
    state.playback.rewind();
    state.weight = weight;
  }
  state.playing = true;
  state.sampleOnce = false;
  state.binding = ClipBinding(state.playback.clip(), transform(), warned_);
  ++changes_;
}

// Leaves changes_ alone; stop() and start() count the change for their callers.
void ClipPlayer::halt(ClipState& state) {
  state.playing = false;
  state.sampleOnce = false;
  state.weight = 0.0f;
  state.fadeRate = 0.0f;
  state.playback.rewind();
}

bool ClipPlayer::play(std::string_view name) {
  ClipState* target = findOrLog(name, "play");
  if (!target) return false;
  // A clip that ended this frame is halted as well, or its last pose would still be mixed in
  // beside the new clip.
  for (ClipState& s : clips_)
    if (&s != target && s.layer == target->layer && (s.playing || s.sampleOnce)) halt(s);
  start(*target, 1.0f);
  // start() leaves the weight of a playing clip as it was, so a fade under way is cut short here
  // and the clip goes to full weight at once.
  target->weight = 1.0f;
  target->fadeTarget = 1.0f;
  target->fadeRate = 0.0f;
  return true;
}

bool ClipPlayer::crossFade(std::string_view name, float seconds) {
  // Written as a negation so that NaN, like zero and negative times, becomes a plain play() and
  // never reaches the division.
  if (!(seconds > 0.0f)) return play(name);
  ClipState* target = findOrLog(name, "cross-fade");
  if (!target) return false;
  // The rate is for a full swing from 0 to 1: 0.5 seconds gives 2 per second, so a clip at weight
  // 0.5 has faded out after 0.25 seconds.
  const float rate = 1.0f / seconds;
  for (ClipState& s : clips_)
    if (&s != target && s.layer == target->layer && s.playing) {
      s.fadeTarget = 0.0f;
      s.fadeRate = rate;
    }
  start(*target, 0.0f);
  target->fadeTarget = 1.0f;
  target->fadeRate = rate;
  return true;
}

void ClipPlayer::stop() {
  for (ClipState& s : clips_) halt(s);
  ++changes_;
}

void ClipPlayer::stop(std::string_view name) {
  if (ClipState* s = find(name)) halt(*s);
  ++changes_;
}

void ClipPlayer::rewind() {
  for (ClipState& s : clips_) s.playback.rewind();
}

void ClipPlayer::rewind(std::string_view name) {
  if (ClipState* s = findOrLog(name, "rewind")) s->playback.rewind();
}

// A Once clip that has just ended no longer counts, even while its last pose is waiting to be
// sampled.
bool ClipPlayer::isPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipPlayer::isPlaying(std::string_view name) const {
  const ClipState* s = find(name);
  return s && s->playing;
}

void ClipPlayer::enabled() {
  AnimationComponent::enabled();
  // A clip still marked as playing from before the player was switched off goes on instead of
  // being replaced by the default.
  if (!defaultClip_.empty() && !isPlaying() && hasClip(defaultClip_)) play(defaultClip_);
}

// Takes an index, not a reference, because an event handler can add clips and so move the elements
// of clips_. Returns false if a handler changed what plays.
bool ClipPlayer::advance(std::size_t index, float dt) {
  const unsigned before = changes_;
  clips_[index].playback.advance(dt, [&](const AnimationEvent& e) {
    gameObject().sendMessage(e.method, e.argument);
    return changes_ == before && isActiveAndEnabled();
  });
  // A handler that played, stopped or added clips has settled this frame.
  if (changes_ != before) return false;
  ClipState& s = clips_[index];
  // The clip stops playing now, but sampleOnce keeps it in this frame's samplePose(), so the bones
  // reach its final pose.
  if (s.playback.ended()) {
    s.playing = false;
    s.sampleOnce = true;
  }
  return true;
}

void ClipPlayer::fade(ClipState& s, float dt) {
  if (s.fadeRate <= 0.0f) return;
  const float step = s.fadeRate * dt;
  // The clamp lands exactly on the target, which makes the equality test below reliable. With rate
  // 2 and dt 0.1 the step is 0.2, so 0.9 rises to 1.0 and not 1.1.
  s.weight =
      s.weight < s.fadeTarget ? std::min(s.weight + step, s.fadeTarget) : std::max(s.weight - step, s.fadeTarget);
  if (s.weight == s.fadeTarget) s.fadeRate = 0.0f;
  if (s.weight <= 0.0f && s.fadeTarget <= 0.0f) halt(s);
}

void ClipPlayer::samplePose() {
  // Higher layers take their weight first; lower layers share what is left.
  std::vector<int> layers;
  for (const ClipState& s : clips_)
    if (s.playing || s.sampleOnce) layers.push_back(s.layer);
  std::sort(layers.begin(), layers.end(), std::greater<>());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  float remaining = 1.0f;
  for (int layer : layers) {
    float total = 0.0f;
    for (const ClipState& s : clips_)
      if ((s.playing || s.sampleOnce) && s.layer == layer) total += s.weight;
    if (total <= 0.0f) continue;
    // Weights are scaled down when they exceed 1 but not up when they fall short. A higher layer
    // with total 0.25 keeps its 0.25 and leaves 0.75 for the layers below; one with total 2 has
    // its weights halved and leaves nothing.
    const float share = remaining / std::max(total, 1.0f);
    for (ClipState& s : clips_)
      if ((s.playing || s.sampleOnce) && s.layer == layer) mixer_.add(s.binding, s.playback.time(), s.weight * share);
    remaining *= 1.0f - std::min(total, 1.0f);
  }
  mixer_.apply();
  for (ClipState& s : clips_) s.sampleOnce = false;
}

void ClipPlayer::animate(float dt) {
  if (dt <= 0.0f) return;  // time stands still: so do the bones
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (!clips_[i].playing) continue;
    // Leaving the loop skips the remaining clips' time for this frame, but the pose is still
    // sampled from where they stand.
    if (!advance(i, dt) || !isActiveAndEnabled()) break;
    fade(clips_[i], dt);
  }
  samplePose();
}

}  // namespace engine
