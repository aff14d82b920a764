/*
 * Checks the effects that tie particles to sounds: a burst that is played on request, a one-off
 * effect that removes itself, and a chime on appearing. Sounds are read back from the fixture's
 * two players, which must be stopped between steps, or an earlier sound could be taken for the new
 * one. Waits between coin sounds matter too, because coins played in quick succession climb in
 * pitch.
 */
#include <gtest/gtest.h>

#include <set>

#include "EffectsFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/DestroyParticle.h"
#include "game/effects/PlayAudioOnEnable.h"
#include "game/effects/PlayParticle.h"

namespace {

class ParticleEffectsTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    wait(1);  // a coin sound long after the last one starts the pitch series
  }
  // The default duration of 1 s is what the leaving times in the one-off test are worked out from.
  static engine::ParticleSystem* particlesOn(engine::GameObject* object, float duration = 1) {
    engine::ParticleSettings settings;
    settings.duration = duration;
    return object->addComponent<engine::ParticleSystem>(settings);
  }
};

TEST_F(ParticleEffectsTest, ABurstPlaysItsSoundAndEveryPartOnItsChildren) {
  auto* burst = engine::GameObject::create("Burst");
  auto* player = burst->addComponent<PlayParticle>();
  player->audioPlay = clip("EatCoin");
  EXPECT_FALSE(player->IsPlay()) << "no parts yet";
  engine::ParticleSystem* parts[] = {particlesOn(engine::GameObject::create("Sparks", &burst->transform())),
                                     particlesOn(engine::GameObject::create("Flash", &burst->transform()))};
  engine::Loop::runFrame(1 / 60.f);
  EXPECT_FALSE(player->IsPlay());

  player->Play(true);
  for (auto* p : parts) EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(player->IsPlay());
  ASSERT_TRUE(playing());
  EXPECT_EQ(playing()->clip(), player->audioPlay);
  EXPECT_NEAR(playing()->pitch(), Modules::minPitchCoin, 1e-5) << "a coin burst starts the coin series";

  stopSounds();
  wait(0.3f);
  // The same clip now plays at normal pitch, so it is the flag that makes a burst count as a coin,
  // not the clip.
  player->Play(false);
  ASSERT_TRUE(playing());
  EXPECT_FLOAT_EQ(playing()->pitch(), 1);

  // The second part is not stopped here, yet the burst already reports that it is over.
  parts[0]->stop(false, true);
  EXPECT_FALSE(player->IsPlay()) << "judged by the first part only";
}

TEST_F(ParticleEffectsTest, AOneOffEffectLeavesAfterItsParticlesAndTheExtraTime) {
  struct Case {
    const char* name;
    float timeMore;
    bool withParticles;
    float leavesAfter;  // negative: stays
  } cases[] = {
      {"particles and extra", 0.5f, true, 1.5f},
      {"particles only", 0, true, 1},
      {"no particles", 0.4f, false, 0.4f},
      {"kept for reuse", -1, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* effect = engine::GameObject::create("Effect");
    if (c.withParticles) particlesOn(effect);
    effect->addComponent<DestroyParticle>()->timeMore = c.timeMore;
    engine::Ref<engine::GameObject> ref = effect;
    if (c.leavesAfter < 0) {
      wait(5);
      EXPECT_TRUE(ref);
      continue;
    }
    wait(c.leavesAfter - 0.05f);
    EXPECT_TRUE(ref) << "too early";
    wait(0.1f);
    EXPECT_FALSE(ref);
  }
}

TEST_F(ParticleEffectsTest, AOneOffEffectPicksItsSoundAndOnlyTheCoinClimbsInPitch) {
  const AudioClipRef coin = clip("EatCoin"), crash = clip("Crash"), thud = clip("Thud");
  std::set<const engine::AudioClip*> heard;
  // If both clips are equally likely, 20 picks all give the same one about once in 500,000 runs.
  for (int i = 0; i < 20; ++i) {
    stopSounds();
    wait(0.6f);  // each coin begins the series again
    auto* effect = engine::GameObject::create("Effect");
    auto* d = effect->addComponent<DestroyParticle>();
    d->sound = crash;  // replaced by the pick from the list
    d->listSound = {coin, thud};
    d->timeMore = -1;  // kept, so the pick can be read back
    engine::Loop::runFrame(1 / 60.f);
    engine::AudioSource* p = playing();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->clip() == coin || p->clip() == thud) << p->clip()->name();
    EXPECT_EQ(d->sound, p->clip());
    EXPECT_FLOAT_EQ(p->pitch(), p->clip() == coin ? Modules::minPitchCoin : 1.f) << p->clip()->name();
    heard.insert(p->clip().get());
    // A negative timeMore means the effect never leaves by itself, so it is removed by hand.
    engine::Destroy(effect);
  }
  EXPECT_EQ(heard.size(), 2u) << "both clips of the list come up";
}

TEST_F(ParticleEffectsTest, ABonusTextChimesEachTimeItAppears) {
  Modules::audioBonusText = clip("BonusText");
  auto* banner = engine::GameObject::create("Banner");
  // Hidden before the component is added, since adding it to an active object would already count
  // as appearing.
  banner->setActive(false);
  banner->addComponent<PlayAudioOnEnable>();
  EXPECT_FALSE(playing()) << "hidden: no chime";
  // The second round shows that the chime belongs to every activation, not just the first. No
  // frame is run, so the sound has to start within setActive itself.
  for (int i = 0; i < 2; ++i) {
    stopSounds();
    banner->setActive(true);
    ASSERT_TRUE(playing()) << i;
    EXPECT_EQ(playing()->clip(), Modules::audioBonusText);
    EXPECT_FLOAT_EQ(playing()->pitch(), 1);
    banner->setActive(false);
  }
}

}  // namespace
