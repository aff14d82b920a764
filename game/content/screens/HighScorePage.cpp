/*
 * Builds the high-score page: a camera with PageHighScore, a canvas with the score texts and a
 * stage with a floor and two marker objects for the hero's run. The container is inactive during
 * building and gets its earlier state back at the end, so the page does not start with half of its
 * fields unset. The texts are requested once the labels exist.
 */
#include "game/content/screens/HighScorePage.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PageStage.h"
#include "game/content/screens/PageWidgets.h"
#include "game/content/track/TrackMaterials.h"
#include "game/flow/PageHighScore.h"

using engine::Color;
using engine::GameObject;
namespace look = PageLook;

namespace {
const Color kStageBack = Color::rgb255(255, 170, 70);
const Color kFloor = Color::rgb255(250, 214, 120);
const Color kStripe = Color::rgb255(255, 245, 210);

GameObject* point(const char* name, GameObject& parent, glm::vec3 at) {
  GameObject* p = GameObject::create(name, &parent.transform());
  p->transform().setLocalPosition(at);
  return p;
}

// A podium floor with a running strip, so he runs on something.
void floor(GameObject& stage) {
  // The box is 0.1 thick and centred at -0.05, so its top is at height 0, where the hero's markers
  // stand. Its 14 units of length around z = 4 reach from -3 to 11 and so hold both markers, at 9
  // and 0.6.
  GameObject* ground = point("Floor", stage, {0, -0.05f, 4});
  ground->addComponent<engine::MeshRenderer>(engine::Shapes::box({9, 0.1f, 14}, kFloor), TrackMaterials::Painted());
  // The strip's top ends at 0.015, just above the floor; at equal heights the two surfaces would
  // flicker.
  GameObject* strip = point("Strip", stage, {0, 0.005f, 4});
  strip->addComponent<engine::MeshRenderer>(engine::Shapes::box({1.4f, 0.02f, 14}, kStripe), TrackMaterials::Painted());
}

void widgets(PageHighScore& page, engine::Transform* c) {
  page.textTitleHighScore =
      ScreenKit::Label("TextTitleHighScore", c, {{0.5f, 1}, {440, 60}, {0, -60}}, 44, look::kWhite);
  page.textHighScore = PageWidgets::CountUp("TextHighScore", c, {{0.5f, 1}, {440, 100}, {0, -120}}, 84);
  page.textTapToContinue =
      ScreenKit::Label("TextTapToContinue", c, {{0.5f, 0}, {440, 50}, {0, 70}}, 30, Color::rgb255(120, 60, 20));
  // With alpha 0 the picture draws nothing visible, yet stretched over the canvas it gives the
  // button the full screen as its press area.
  engine::Image* tap = ScreenKit::Picture("TapScene", c, {}, {0, 0, 0, 0});
  tap->gameObject().getComponent<engine::RectTransform>()->stretch();
  tap->gameObject().addComponent<engine::Button>()->onClick.addMethod(&page, "TapToContinue");
}
}  // namespace

void BuildHighScorePage(GameObject& container) {
  const bool wasActive = container.activeSelf();
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageHighScore>();
  engine::Transform* canvas = PageWidgets::Canvas(container, "CanvasHighScore");
  GameObject& stage = PageStage::Build(container, canvas, kStageBack, 5.5f, 1.6f, 42);
  floor(stage);
  // From the far end of the strip towards the camera, facing it.
  page->pointBeginHero = point("PointBeginHero", stage, {0, 0, 9});
  page->pointShowHero = point("PointShowHero", stage, {0, 0, 0.6f});
  page->angleBeginHero = {0, 180, 0};
  widgets(*page, canvas);
  page->ChangeAllLanguage();
  container.setActive(wasActive);
}
