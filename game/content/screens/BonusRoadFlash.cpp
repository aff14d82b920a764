/*
 * Builds a full-screen, warm-coloured light whose opacity is driven by an animator. The clips
 * write an "alpha" channel, which a component on the same object copies into the image's colour.
 * "TriOpen" and "TriClose" start the fades from any state, and each fade then moves on by itself
 * to a clip that holds the light full or clear.
 */
#include "game/content/screens/BonusRoadFlash.h"

#include "engine/anim/AnimatedValueTarget.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/screens/ScreenKit.h"
#include "game/flow/DeactiveMessageBox.h"

namespace {
constexpr float kFadeIn = 0.45f, kFadeOut = 0.6f;

// Lets the flash's clips fade its picture.
class FlashAlpha : public engine::Component, public engine::AnimatedValueTarget {
 public:
  bool setAnimatedValue(std::string_view channel, float value) override {
    // Only "alpha" is accepted; false tells the caller that the channel is not handled here.
    if (channel != "alpha") return false;
    if (auto* image = gameObject().getComponent<engine::Image>()) image->color.a = value;
    return true;
  }
};

std::shared_ptr<engine::AnimationClip> fade(const char* name, float from, float to, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->value("", "alpha", {{0, from}, {seconds, to}});
  return clip;
}

engine::AnimationClipPtr closing() {
  auto clip = fade("BonusFlashClose", 1, 0, kFadeOut);
  clip->event(kFadeOut, "DeactiveBox");  // gone: the track may scroll again
  // Ends the clip at 0.61 s, so the event at 0.6 s falls inside it and not on its last instant.
  clip->setLength(kFadeOut + 0.01f);
  return clip;
}
}  // namespace

engine::GameObject* BuildBonusRoadFlash(engine::Transform* canvas) {
  engine::GameObject* panel = ScreenKit::Full("panelBGEffectBonus", canvas);
  auto* light = panel->addComponent<engine::Image>();
  light->color = engine::Color::rgb255(255, 236, 170);
  // The panel covers the whole screen, so it must let presses through to what lies beneath.
  light->raycastTarget = false;
  panel->addComponent<FlashAlpha>();
  panel->addComponent<DeactiveMessageBox>();
  auto* animator = panel->addComponent<engine::Animator>();
  // Equal start and end values make a constant clip: 0 to 0 here holds the light clear, 1 to 1
  // below holds it full.
  animator->addState("BGEffectBonusHidden", fade("BonusFlashHidden", 0, 0, 0.05f), engine::WrapMode::ClampForever)
      .addState("BGEffectBonusOpen", fade("BonusFlashOpen", 0, 1, kFadeIn), engine::WrapMode::Once)
      .addState("BGEffectBonusRoadShow", fade("BonusFlashShow", 1, 1, 0.05f), engine::WrapMode::ClampForever)
      .addState("BGEffectBonusClose", closing(), engine::WrapMode::Once);
  animator->addTransition(engine::Animator::kAnyState, "BGEffectBonusOpen", "TriOpen");
  animator->addExitTransition("BGEffectBonusOpen", "BGEffectBonusRoadShow");
  animator->addTransition(engine::Animator::kAnyState, "BGEffectBonusClose", "TriClose");
  animator->addExitTransition("BGEffectBonusClose", "BGEffectBonusHidden");
  animator->setDefaultState("BGEffectBonusHidden");
  panel->setActive(false);
  return panel;
}
