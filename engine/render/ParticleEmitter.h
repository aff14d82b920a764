#pragma once
// Simple CPU particles: a burst and a rate of emission over a duration,
// each particle flying straight from a cone or a sphere under gravity, its
// size and colour blending from start to end over its life. Randomness is
// the emitter's own, so effects never shift the game's seeded sequence.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ParticleDraw.h"

namespace engine {

struct ParticleSettings {
  float duration = 1.f;  // seconds of emission per cycle
  bool looping = false;
  int burst = 10;    // particles at the start of each cycle
  float rate = 0.f;  // particles per second during the cycle
  int maxParticles = 256;
  glm::vec2 lifetime{0.5f, 1.f};  // min, max seconds
  glm::vec2 speed{2.f, 4.f};
  glm::vec2 size{0.2f, 0.4f};
  float endSize = 0.2f;       // size at death, as a factor of the start size
  glm::vec2 spin{-3.f, 3.f};  // radians per second
  float coneAngle = 30.f;     // degrees off the emitter's +y; 180 is a sphere
  float radius = 0.f;         // particles start within this distance
  float gravity = 0.f;        // metres per second² pulling down
  Color startColor{};
  Color endColor{1, 1, 1, 0};
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {});

  ParticleSettings settings;

  void play();
  // Stops emitting; what flies already dies out unless `clear`.
  void stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  std::size_t aliveCount() const { return particles_.size(); }
  float time() const { return time_; }

  // Advances by dt seconds, emitting from the emitter's world placement.
  void simulate(float dt, const glm::mat4& emitterToWorld);
  const std::vector<ParticleInstance>& instances() const { return instances_; }

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age, life, size, spin, angle;
  };
  void emit(int count, const glm::mat4& emitterToWorld);
  float random(float lo, float hi);
  glm::vec3 direction();

  std::vector<Particle> particles_;
  std::vector<ParticleInstance> instances_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.f;
  float owed_ = 0.f;  // fractional particles carried between frames
  std::uint32_t seed_;
};

}  // namespace engine
