/*
 * Moves and retires particles, emits new ones and rebuilds the list of instances to draw, all in
 * simulate(). play() only resets the clock and records the burst as owed, so nothing appears
 * before the next simulate(). Particles are stored in world space, so those in flight don't follow
 * a moving emitter.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/OverlayBatch.h"

namespace engine {
namespace {

std::uint32_t nextSeed() {
  static std::uint32_t counter = 0x9e3779b9u;
  counter = counter * 1664525u + 1013904223u;
  // The low bit keeps the seed from being zero, a state the xorshift in random() could never
  // leave.
  return counter | 1u;
}

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings s) : settings(s), seed_(nextSeed()) {}

float ParticleEmitter::random(float lo, float hi) {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The upper 24 bits fit a float exactly and, divided by 2^24, give a fraction below 1.
  return lo + (hi - lo) * (seed_ >> 8) * (1.f / 16777216.f);
}

glm::vec3 ParticleEmitter::direction() {
  // Uniform over the spherical cap around +y that the cone angle opens.
  const float cap = std::cos(glm::radians(std::clamp(settings.coneAngle, 0.f, 180.f)));
  // Equal steps in height cover equal areas of a sphere, so a uniform y spreads directions evenly;
  // a cone angle of 180 gives a cap of -1, the whole sphere.
  const float y = random(cap, 1.f);
  const float r = std::sqrt(std::max(0.f, 1.f - y * y));
  const float a = random(0.f, glm::two_pi<float>());
  return {r * std::cos(a), y, r * std::sin(a)};
}

void ParticleEmitter::play() {
  playing_ = emitting_ = true;
  time_ = 0.f;
  owed_ = static_cast<float>(settings.burst);
}

void ParticleEmitter::stop(bool clear) {
  playing_ = emitting_ = false;
  owed_ = 0.f;
  if (clear) {
    particles_.clear();
    instances_.clear();
  }
}

void ParticleEmitter::emit(int count, const glm::mat4& toWorld) {
  // Particles over the limit are dropped, not postponed: simulate() has already taken them off the
  // debt.
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(settings.maxParticles); ++i) {
    const glm::vec3 dir = direction();
    const glm::vec3 local = dir * random(0.f, settings.radius);
    Particle p;
    p.position = glm::vec3(toWorld * glm::vec4(local, 1.f));
    // With w = 0 the emitter's translation stays out, and normalizing keeps its scale from
    // changing the speed.
    p.velocity = glm::normalize(glm::vec3(toWorld * glm::vec4(dir, 0.f)) + glm::vec3(1e-6f)) *
                 random(settings.speed.x, settings.speed.y);
    p.age = 0.f;
    // The floor keeps the later division by life valid.
    p.life = std::max(0.01f, random(settings.lifetime.x, settings.lifetime.y));
    p.size = random(settings.size.x, settings.size.y);
    p.spin = random(settings.spin.x, settings.spin.y);
    p.angle = random(0.f, glm::two_pi<float>());
    particles_.push_back(p);
  }
}

void ParticleEmitter::simulate(float dt, const glm::mat4& toWorld) {
  dt = std::max(dt, 0.f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings.gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  // Expired particles go before emission, which frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (emitting_) {
    time_ += dt;
    const float duration = std::max(settings.duration, 0.001f);
    owed_ += settings.rate * std::min(dt, duration);
    if (time_ >= duration) {
      if (settings.looping) {
        // However many cycles one step spans, a single burst is added: with a duration of 1, a
        // time of 2.3 wraps to 0.3.
        time_ = std::fmod(time_, duration);
        owed_ += static_cast<float>(settings.burst);
      } else {
        emitting_ = false;
      }
    }
    // Only whole particles are emitted and the rest carries over: a rate of 30 over 0.05 s owes
    // 1.5, so one now and 0.5 kept.
    const int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    emit(whole, toWorld);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;

  instances_.clear();
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    // With endSize 0.2, a particle halfway through its life has 0.6 of its starting size.
    const float size = p.size * (1.f + (settings.endSize - 1.f) * t);
    instances_.push_back(
        {p.position, size, OverlayBatch::toBytes(lerp(settings.startColor, settings.endColor, t)), p.angle});
  }
}

}  // namespace engine
