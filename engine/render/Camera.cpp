/*
 * Keeps enabled cameras in the shared registry and turns a camera's fields and transform into a
 * CameraView, a snapshot that later changes do not reach. Screen projection pairs that view with
 * the size of whatever the camera draws into.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// Does nothing if disabled() already ran, as the slot is then marked outside.
Camera::~Camera() { ComponentRegistry<Camera>::leave(registrySlot_); }

void Camera::enabled() { ComponentRegistry<Camera>::join(this, registrySlot_); }
void Camera::disabled() { ComponentRegistry<Camera>::leave(registrySlot_); }

const std::vector<Camera*>& Camera::enabledCameras() { return ComponentRegistry<Camera>::all(); }

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fieldOfView = fieldOfView;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.clear = clearFlags;
  v.background = backgroundColor;
  v.cullingMask = cullingMask;
  v.target = targetTexture;
  v.depth = depth;
  return v;
}

glm::vec2 Camera::pixelSize() const {
  if (targetTexture) return glm::vec2(targetTexture->size());
  const glm::ivec2 screen = Screen::size();
  if (screen.x > 0 && screen.y > 0) return glm::vec2(screen);
  return {480.f, 800.f};  // before any window says otherwise: the reference size
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const { return screenProjection().point(world); }

ScreenProjection Camera::screenProjection() const { return {view(), pixelSize()}; }

// Leaving the registry moves its last camera into the gap, so the fallback can change: from A, B,
// C, removing A leaves C, B.
Camera* Camera::main() {
  Camera* fallback = nullptr;
  for (Camera* c : enabledCameras()) {
    if (!c->isActiveAndEnabled()) continue;
    // The tag wins even for a camera that draws into a target; the fallback must draw to the
    // screen.
    if (c->gameObject().tag == "MainCamera") return c;
    if (!fallback && !c->targetTexture) fallback = c;
  }
  return fallback;
}

}  // namespace engine
