#pragma once
// A camera on a scene object: it sees along the object's +z. Every enabled
// camera draws each frame, those into render targets first, then by depth.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/CameraView.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/ScreenProjection.h"

namespace engine {

class RenderTarget;

class Camera : public Component {
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  std::uint32_t cullingMask = Layers::all;
  ClearMode clearFlags = ClearMode::Sky;
  Color backgroundColor = Color::rgb255(49, 77, 121);
  std::shared_ptr<RenderTarget> targetTexture;  // none: the screen
  int depth = 0;

  CameraView view() const;
  // Pixels of what it draws into: its target, or the screen.
  glm::vec2 pixelSize() const;
  // Pixels from the bottom left, z the depth ahead in world units.
  glm::vec3 worldToScreenPoint(glm::vec3 world) const;
  // For many points at once: the matrices are worked out once.
  ScreenProjection screenProjection() const;

  // The enabled camera tagged "MainCamera", else the first one drawing to
  // the screen; null when there is none.
  static Camera* main();
  static const std::vector<Camera*>& enabledCameras();

 protected:
  void enabled() override;
  void disabled() override;

 public:
  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

 private:
  friend class ComponentRegistry<Camera>;
  ComponentRegistry<Camera>::Slot registrySlot_;
};

}  // namespace engine
