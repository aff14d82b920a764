#pragma once
// A particle effect on a scene object, emitting from the object's
// placement. play() and stop() reach the systems on child objects too
// unless told otherwise, so one call starts a whole composed effect.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

class Material;

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings, std::shared_ptr<Material> material = nullptr);
  ParticleSystem(const ParticleSystem&) = default;
  ~ParticleSystem() override;

  std::shared_ptr<Material> material;  // none: a shared soft white dot
  bool playOnAwake = false;

  ParticleSettings& settings() { return emitter_.settings; }
  void play(bool withChildren = true);
  void stop(bool withChildren = true, bool clear = false);
  bool isPlaying() const { return emitter_.isPlaying(); }
  float duration() const { return emitter_.settings.duration; }
  std::size_t particleCount() const { return emitter_.aliveCount(); }

  const ParticleEmitter& emitter() const { return emitter_; }
  static const std::vector<ParticleSystem*>& enabledSystems();
  static const std::shared_ptr<Material>& defaultMaterial();

 protected:
  void enabled() override;
  void disabled() override;
  void started() override;
  void lateFrame() override;

 private:
  friend class ComponentRegistry<ParticleSystem>;
  ComponentRegistry<ParticleSystem>::Slot registrySlot_;
  ParticleEmitter emitter_;
};

}  // namespace engine
