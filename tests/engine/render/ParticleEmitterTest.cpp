/*
 * Steps a ParticleEmitter by hand and checks its emission, lifetimes, stopping, particle cap and
 * blending. Settings go in at construction, play() starts a cycle, and simulate() takes a time
 * step and the emitter's matrix. The alive count and the instance list then show the outcome.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

// Steps are fixed at 0.02 s, so the simulated time can overshoot by about one step; the rate
// checks below allow for that with a tolerance.
void run(ParticleEmitter& e, float seconds, glm::mat4 at = glm::mat4(1.f)) {
  for (float t = 0.f; t < seconds; t += 0.02f) e.simulate(0.02f, at);
}

ParticleSettings burstOf(int n) {
  ParticleSettings s;
  s.burst = n;
  s.rate = 0.f;
  s.duration = 0.5f;
  s.lifetime = {0.3f, 0.3f};
  return s;
}

TEST(ParticleEmitterTest, OneShotBurstPlaysThenFinishes) {
  ParticleEmitter e(burstOf(12));
  EXPECT_FALSE(e.isPlaying());
  e.play();
  e.simulate(0.01f, glm::mat4(1.f));
  EXPECT_EQ(e.aliveCount(), 12u);
  EXPECT_EQ(e.instances().size(), 12u);
  EXPECT_TRUE(e.isPlaying());
  // About 0.41 s in, the 0.3 s lifetime is over but the 0.5 s duration is not.
  run(e, 0.4f);
  EXPECT_TRUE(e.isPlaying()) << "the cycle lasts its duration";
  EXPECT_EQ(e.aliveCount(), 0u);
  run(e, 0.2f);
  EXPECT_FALSE(e.isPlaying());
}

TEST(ParticleEmitterTest, RateEmitsOverTheDurationAndLoopsRepeat) {
  ParticleSettings s = burstOf(0);
  s.rate = 100.f;
  s.duration = 1.f;
  s.lifetime = {5.f, 5.f};
  s.maxParticles = 1000;
  ParticleEmitter e(s);
  e.play();
  run(e, 2.f);
  // The 5 s lifetime outlasts the run, so the alive count equals the number emitted: 100 per
  // second for 1 s.
  EXPECT_NEAR(double(e.aliveCount()), 100.0, 3.0) << "one second of emission, then none";
  s.looping = true;
  ParticleEmitter looping(s);
  looping.play();
  run(looping, 2.5f);
  EXPECT_NEAR(double(looping.aliveCount()), 250.0, 5.0);
  EXPECT_TRUE(looping.isPlaying());
}

TEST(ParticleEmitterTest, StopLetsParticlesDieOutUnlessCleared) {
  ParticleEmitter e(burstOf(5));
  e.play();
  e.simulate(0.01f, glm::mat4(1.f));
  e.stop();
  EXPECT_FALSE(e.isPlaying());
  EXPECT_EQ(e.aliveCount(), 5u);
  e.play();
  e.simulate(0.01f, glm::mat4(1.f));
  e.stop(true);
  EXPECT_EQ(e.aliveCount(), 0u);
  EXPECT_TRUE(e.instances().empty());
}

TEST(ParticleEmitterTest, CapHoldsAndParticlesStartAtTheEmitter) {
  ParticleSettings s = burstOf(500);
  s.maxParticles = 40;
  s.speed = {0.f, 0.f};
  ParticleEmitter e(s);
  e.play();
  e.simulate(0.01f, glm::translate(glm::mat4(1.f), {3, 4, 5}));
  EXPECT_EQ(e.aliveCount(), 40u);
  for (const ParticleInstance& p : e.instances()) EXPECT_EQ(p.position, glm::vec3(3, 4, 5));
}

TEST(ParticleEmitterTest, ColourAndSizeBlendOverLife) {
  ParticleSettings s = burstOf(1);
  s.lifetime = {1.f, 1.f};
  s.size = {2.f, 2.f};
  s.endSize = 0.5f;
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 1, 1, 0};
  ParticleEmitter e(s);
  e.play();
  // A step of zero emits the particle without ageing it, so the next one lands at exactly half its
  // life. endSize is a factor on the size: 2 × (1 + 0.5) / 2 = 1.5.
  e.simulate(0.f, glm::mat4(1.f));
  e.simulate(0.5f, glm::mat4(1.f));
  ASSERT_EQ(e.instances().size(), 1u);
  EXPECT_NEAR(e.instances()[0].size, 1.5f, 1e-4f);
  EXPECT_NEAR(e.instances()[0].color.a, 128, 1);
}

}  // namespace
}  // namespace engine
