// Scenes and templates may leave optional parts out; every effect then does
// what it still can and never trips over the gap.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/effects/AutoDisableMe.h"
#include "game/effects/ChangeHeightFog.h"
#include "game/effects/ChangeLightFence.h"
#include "game/effects/DestroyParticle.h"
#include "game/effects/PlayAudioOnEnable.h"
#include "game/effects/PlayParticle.h"
#include "game/effects/RotateSkyBox.h"
#include "game/effects/RunEffectPanel.h"
#include "game/effects/TextLoading.h"

namespace {

class MissingPartsTest : public EffectsFixture {};

TEST_F(MissingPartsTest, EffectsWithoutTheirOptionalPartsStillRun) {
  auto* hero = engine::GameObject::create("Hero");
  hero->transform().setPosition({0, 25, 0});
  // The fog effect gets a main character 25 units up and the flying state, but no backdrop to go
  // with them.
  Modules::mainCharacter = hero;
  Modules::statusGame = StatusGame::flyScene;

  auto* holder = engine::GameObject::create("Effects");
  holder->addComponent<RotateSkyBox>();
  auto* fog = holder->addComponent<ChangeHeightFog>();
  auto* fence = holder->addComponent<ChangeLightFence>();
  auto* loading = holder->addComponent<TextLoading>();
  auto* burst = holder->addComponent<PlayParticle>();
  holder->addComponent<PlayAudioOnEnable>();
  // The effects that hide or remove their own object each get a separate one; on the shared holder
  // they would take the other effects with them.
  auto* waiting = engine::GameObject::create("Waiting");
  waiting->addComponent<AutoDisableMe>();
  auto* image = engine::GameObject::create("Image")->addComponent<engine::Image>();
  auto* waitingForBlank = engine::GameObject::create("WaitingForBlank");
  // A different gap from the one above: here the image is assigned but has no picture.
  waitingForBlank->addComponent<AutoDisableMe>()->imageCheck = image;
  auto* panel = engine::GameObject::create("Panel");
  panel->addComponent<RunEffectPanel>();
  // The reference turns false once the object is destroyed, where a plain pointer would be left
  // dangling.
  engine::Ref<engine::GameObject> panelRef = panel;
  auto* oneOff = engine::GameObject::create("OneOff");
  // The list is not empty, but its only entry is a null clip.
  oneOff->addComponent<DestroyParticle>()->listSound = {nullptr};
  engine::Ref<engine::GameObject> oneOffRef = oneOff;

  loading->CallStart();
  burst->Play(true);
  EXPECT_FALSE(burst->IsPlay());
  // Longer than the 10 s a light can be held, so a lamp call still pending afterwards shows that
  // the cycle has renewed itself.
  wait(12);

  EXPECT_NEAR(engine::RenderSettings::global().fog.start, 35, 1e-3) << "the fog moves without a backdrop";
  fog->ResetValue();
  EXPECT_TRUE(fence->isCallPending("UpdateNewLight")) << "the lamp cycle goes on without a mesh";
  EXPECT_TRUE(loading->isCallPending("UpdateText")) << "the dots go on without a text";
  EXPECT_TRUE(waiting->activeSelf());
  EXPECT_TRUE(waitingForBlank->activeSelf()) << "an image without a picture shows nothing";
  EXPECT_FALSE(panelRef) << "a panel without an animator still leaves";
  EXPECT_FALSE(oneOffRef);
  EXPECT_FALSE(playing()) << "no clip, no sound";
}

}  // namespace
