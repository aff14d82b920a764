/*
 * Builds the track's widgets in code, on objects the caller supplies: loading bar, bonus banner,
 * point text and rival panel. The last three look for children made by an earlier call, so
 * building again does not double them; the loading bar checks only for its canvas and backdrop.
 * Placement goes through RectTransform as anchor, size and offset. RivalPanel also fills two
 * fields of the TerrainController, which is why it needs the track.
 */
#include "game/content/track/TrackHud.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/RoundedPanel.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/track/HideAfter.h"
#include "game/effects/Gradient.h"
#include "game/state/Modules.h"
#include "game/track/TerrainController.h"

using engine::Color;
using engine::GameObject;

namespace {

GameObject* Widget(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  GameObject* o = GameObject::create(name, parent);
  o->setLayer(engine::Layers::UI);
  o->addComponent<engine::RectTransform>()->place(anchor, size, offset);
  return o;
}

engine::Text* Label(GameObject* o, float size, Color colour) {
  auto* t = o->addComponent<engine::Text>();
  t->fontSize = size;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->color = colour;
  t->outlineColor = Color::rgb255(22, 16, 34, 225);
  t->outlineWidth = 2;
  return t;
}

// Reuses a RectTransform that is already there, so the builders work on bare objects and on ones
// that have been laid out before.
engine::RectTransform& Rect(GameObject& o) {
  auto* r = o.getComponent<engine::RectTransform>();
  return r ? *r : *o.addComponent<engine::RectTransform>();
}

}  // namespace

engine::Image* TrackHud::LoadingBar(GameObject& bar) {
  // The bar's parent serves as the canvas and is given the component if it lacks one. A bar
  // without a parent gets neither canvas nor backdrop.
  if (engine::Transform* canvas = bar.transform().parent();
      canvas && !canvas->gameObject().getComponent<engine::Canvas>())
    canvas->gameObject().addComponent<engine::Canvas>();
  bar.setLayer(engine::Layers::UI);
  if (engine::Transform* canvas = bar.transform().parent(); canvas && !canvas->find("LoadingBackdrop")) {
    GameObject* back = GameObject::create("LoadingBackdrop", canvas);
    back->setLayer(engine::Layers::UI);
    Rect(*back).stretch();
    back->addComponent<engine::Image>()->color = Color::rgb255(52, 34, 58);
    // Created after the bar but has to lie behind it, so it moves to the head of the siblings.
    back->transform().setSiblingIndex(0);
  }
  Rect(bar).place({0.5f, 0.22f}, {360, 26});
  // The frame is 12 larger than the 360 by 26 fill both ways, which leaves a border of 6 on each
  // side.
  GameObject* frame = Widget("Frame", &bar.transform(), {0.5f, 0.5f}, {372, 38}, {0, 0});
  frame->addComponent<engine::Image>()->color = Color::rgb255(40, 30, 50, 200);
  frame->transform().setSiblingIndex(0);
  GameObject* fill = Widget("Fill", &bar.transform(), {0.5f, 0.5f}, {360, 26}, {0, 0});
  auto* image = fill->addComponent<engine::Image>();
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  image->fillOrigin = engine::FillOrigin::Left;
  // Starts empty; the returned image is the handle through which the loader shows progress.
  image->setFillAmount(0);
  auto* title =
      Label(Widget("Title", &bar.transform(), {0.5f, 0.5f}, {420, 80}, {0, 330}), 56, Color::rgb255(255, 226, 150));
  title->text = "Tramble";
  return image;
}

void TrackHud::BonusBanner(GameObject& banner) {
  // Two children, the backdrop and the texts, mean that the banner is already built.
  if (banner.transform().childCount() >= 2) return;
  Rect(banner).place({0.5f, 0.68f}, {440, 170});
  if (!banner.getComponent<HideAfter>()) banner.addComponent<HideAfter>()->seconds = 2.2f;
  GameObject* back = Widget("Backdrop", &banner.transform(), {0.5f, 0.5f}, {440, 170}, {0, 0});
  back->addComponent<engine::Image>()->color = Color::rgb255(60, 20, 90, 150);
  GameObject* lines = Widget("Texts", &banner.transform(), {0.5f, 0.5f}, {440, 170}, {0, 0});
  const float ys[] = {34, -34};
  for (int i = 0; i < 2; ++i) {
    GameObject* line =
        Widget(i == 0 ? "TextBonus" : "TextRoad", &lines->transform(), {0.5f, 0.5f}, {420, 70}, {0, ys[i]});
    Label(line, 60, Color::rgb255(255, 255, 255));
    auto* g = line->addComponent<Gradient>();
    // Only the start colour is set; the other end keeps the Gradient's own default over the white
    // label.
    g->StartColor = Color::rgb255(255, 245, 140);
  }
  auto* animator = banner.getComponent<engine::Animator>();
  if (!animator) animator = banner.addComponent<engine::Animator>();
  // The states carry no clip. They are there so that the names exist on the animator, and an
  // animator that already has the run state is left alone.
  if (!animator->hasState("TextEffectBonusRoadRun"))
    animator->addState("Idle", nullptr).addState("TextEffectBonusRoadRun", nullptr);
}

void TrackHud::AddPointTemplate(GameObject& source) {
  // The child's name doubles as the mark that the template is done, so renaming it in one place
  // only would add a second text on each rebuild.
  if (source.transform().find("TextXPoint")) return;
  Rect(source).place({0.5f, 0.5f}, {160, 60});
  GameObject* text = GameObject::create("TextXPoint", &source.transform());
  text->setLayer(engine::Layers::UI);
  Rect(*text).stretch();
  Label(text, 40, Color::rgb255(255, 230, 90));
}

void TrackHud::RivalPanel(GameObject& panel, TerrainController& track) {
  // A dark pill under the coin counter: the rival's picture, name and how
  // many points are left to pass them. The distance text joins the pill, so
  // it shows and hides with it.
  if (!panel.transform().find("Avatar")) {
    // Anchored to the top right corner, 14 in from the side and 116 down.
    Rect(panel).place({1, 1}, {200, 60}, {-14, -116});
    // The band and the rim are decoration, so they are kept from catching touches.
    ScreenKit::Panel("Band", &panel.transform(), {{0.5f, 0.5f}, {200, 60}, {0, 0}}, Color::rgb255(20, 26, 52, 215), 20)
        ->raycastTarget = false;
    ScreenKit::Picture("AvatarRim", &panel.transform(), {{0, 0.5f}, {50, 50}, {6, 0}}, Color::rgb255(255, 214, 64))
        ->raycastTarget = false;
    Widget("Avatar", &panel.transform(), {0, 0.5f}, {44, 44}, {9, 0})->addComponent<engine::Image>();
    engine::Text* name = Label(Widget("TextHighScore", &panel.transform(), {0.5f, 0.5f}, {134, 26}, {30, 12}), 20,
                               Color::rgb255(255, 255, 255));
    name->alignment = engine::TextAnchor::MiddleLeft;
    if (engine::Text* distance = Modules::textHighScore.get()) {
      // The existing text is moved and restyled, not replaced, so Modules::textHighScore goes on
      // pointing at the one that is shown.
      distance->transform().setParent(&panel.transform(), false);
      Rect(distance->gameObject()).place({0.5f, 0.5f}, {134, 26}, {30, -13});
      distance->alignment = engine::TextAnchor::MiddleLeft;
      distance->fontSize = 22;
      distance->color = Color::rgb255(255, 214, 64);
    }
  }
  // Checked apart from the panel's children because it belongs to the track: a new
  // TerrainController needs its own template even when the panel was finished earlier.
  if (!track.effectAvatar) {
    GameObject* effect = GameObject::createTemplate("EffectAvatar");
    effect->setLayer(engine::Layers::UI);
    effect->addComponent<engine::RectTransform>()->place({0.5f, 0.6f}, {280, 96});
    ScreenKit::Panel("Band", &effect->transform(), {{0.5f, 0.5f}, {280, 96}, {0, 0}}, Color::rgb255(20, 26, 52, 215),
                     26)
        ->raycastTarget = false;
    ScreenKit::Picture("AvatarRim", &effect->transform(), {{0, 0.5f}, {78, 78}, {50, 0}}, Color::rgb255(255, 214, 64))
        ->raycastTarget = false;
    Widget("Avatar", &effect->transform(), {0, 0.5f}, {70, 70}, {50, 0})->addComponent<engine::Image>();
    Label(Widget("TextHighScore", &effect->transform(), {0.5f, 0.5f}, {180, 50}, {44, 0}), 28,
          Color::rgb255(255, 220, 90));
    track.effectAvatar = effect;
  }
  // Made beside the panel, not inside it, so that hiding the panel does not hide the effect. It
  // stretches over the shared parent; a panel without a parent leaves the field empty.
  if (!track.containEffectAvatar && panel.transform().parent()) {
    GameObject* contain = GameObject::create("containEffectAvatar", panel.transform().parent());
    contain->setLayer(engine::Layers::UI);
    contain->addComponent<engine::RectTransform>()->stretch();
    track.containEffectAvatar = contain;
  }
}
