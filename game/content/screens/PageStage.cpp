#include "game/content/screens/PageStage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/ScreenKit.h"

using engine::GameObject;

namespace {
// Far beyond the main camera's view and the track's fog.
constexpr float kStageX = 4000;
int count = 0;
}  // namespace

GameObject& PageStage::Build(GameObject& container, engine::Transform* canvas, engine::Color background, float distance,
                             float height, float fieldOfView, float pitch) {
  GameObject* stage = GameObject::create("Stage", &container.transform());
  // Each page has its own place, so two pages never see each other's models.
  stage->transform().setPosition({kStageX + 100.f * static_cast<float>(count++), 0, 0});
  GameObject* eye = GameObject::create("StageCamera", &stage->transform());
  eye->transform().setLocalPosition({0, height, -distance});
  eye->transform().setLocalEulerAngles({pitch, 0, 0});
  auto* camera = eye->addComponent<engine::Camera>();
  camera->clearFlags = engine::ClearMode::SolidColor;
  camera->backgroundColor = background;
  camera->fieldOfView = fieldOfView;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 40;
  // The picture has the reference canvas's shape; the page's own interface
  // is drawn over it and nothing of the screens below shows through.
  auto picture = std::make_shared<engine::RenderTarget>(480, 800, "PageStage");
  camera->targetTexture = picture;
  auto* backdrop = ScreenKit::Box("StagePicture", canvas, {})->addComponent<engine::RawImage>();
  backdrop->gameObject().getComponent<engine::RectTransform>()->stretch();
  backdrop->setRenderTarget(picture);
  backdrop->raycastTarget = false;
  return *stage;
}
