/*
 * Builds the mystery-box page in code: meshes, materials, animation clips, particle burst and the
 * canvas over them. The box, the aura, the burst and the prizes are made as templates and handed
 * to PageOpenMysteryBox, while the widgets are built in place and passed as pointers. Box, aura
 * and prizes each carry an animator that starts in Idle and goes to Open on the trigger TriOpen.
 * BuildMysteryBoxPage keeps the container switched off until the page has its fields, then gives
 * it back the active state it had.
 */
#include "game/content/screens/MysteryBoxPage.h"

#include <glm/gtc/matrix_transform.hpp>
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PageStage.h"
#include "game/content/screens/PageWidgets.h"
#include "game/content/track/ItemModels.h"
#include "game/content/track/TrackMaterials.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/PageOpenMysteryBox.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
namespace look = PageLook;

namespace {
const Color kStageBack = Color::rgb255(40, 26, 78);

GameObject* model(const char* name, Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
  GameObject* o = GameObject::create(name, parent);
  o->addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// A state that loops a slow turn and bob, and an "Open" state (on TriOpen)
// that swells the object and shrinks it away.
void turnAndBurst(GameObject& obj, const char* name, float turnSeconds, bool burst) {
  // Rotation ends at 360, the same pose as 0, and the bob ends at the height it began with, so the
  // loop closes without a jump. The bob peaks twice a turn: with turnSeconds 4, at 1 s and 3 s.
  auto idle = std::make_shared<engine::AnimationClip>(std::string(name) + "Idle");
  idle->rotationEuler("", {{0, {0, 0, 0}}, {turnSeconds / 2, {0, 180, 0}}, {turnSeconds, {0, 360, 0}}});
  idle->position("",
                 {{0, {0, 0, 0}},
                  {turnSeconds / 4, {0, 0.12f, 0}},
                  {turnSeconds / 2, {0, 0, 0}},
                  {turnSeconds * 0.75f, {0, 0.12f, 0}},
                  {turnSeconds, {0, 0, 0}}},
                 engine::KeyInterpolation::Smooth);
  auto open = std::make_shared<engine::AnimationClip>(std::string(name) + "Open");
  // With burst the object squashes (wide 1.35, high 0.8), swells to 1.5 and is gone at 0.4 s, as
  // the box does. Without it the object does the opposite: it pops up from 0.2, overshoots to 1.25
  // and settles at full size at 0.45 s, as a prize does.
  if (burst)
    open->scale("", {{0, {1, 1, 1}}, {0.15f, {1.35f, 0.8f, 1.35f}}, {0.25f, {1.5f, 1.5f, 1.5f}}, {0.4f, {0, 0, 0}}},
                engine::KeyInterpolation::Smooth);
  else
    open->scale("", {{0, {0.2f, 0.2f, 0.2f}}, {0.3f, {1.25f, 1.25f, 1.25f}}, {0.45f, {1, 1, 1}}},
                engine::KeyInterpolation::Smooth);
  auto* animator = obj.addComponent<engine::Animator>();
  // Open has to hold its last key: looping would bring the vanished box back and make a prize pop
  // up again and again.
  animator->addState("Idle", idle, engine::WrapMode::Loop).addState("Open", open, engine::WrapMode::ClampForever);
  animator->addTransition(engine::Animator::kAnyState, "Open", "TriOpen");
  animator->setDefaultState("Idle");
}

GameObject* boxTemplate() {
  GameObject* box = GameObject::createTemplate("MysteryBoxShow");
  GameObject* body =
      model("Body", &box->transform(), ItemModels::Body(TypeItems::mysteryBox), TrackMaterials::Painted());
  // The size is set on the Body child, apart from the object turnAndBurst animates, so the two
  // multiply: at the 1.5 key the model shows at 1.1 * 1.5 = 1.65.
  body->transform().setLocalScale({1.1f, 1.1f, 1.1f});
  turnAndBurst(*box, "MysteryBox", 4, true);
  return box;
}

// A sunburst of soft rays behind the box, turning slowly in the picture plane.
std::shared_ptr<engine::Mesh> raysMesh() {
  engine::MeshBuilder b;
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    const float angle = glm::radians(360.f * static_cast<float>(i) / kRays);
    // Read from right to left: the bar is first moved 1.5 away from the centre, then swung round z
    // by its angle. In the other order the bars would turn on the spot, all in one place. Twelve
    // rays stand 30 degrees apart, so ray 3 is at 90.
    b.setTransform(glm::rotate(glm::mat4(1), angle, {0, 0, 1}) * glm::translate(glm::mat4(1), {0, 1.5f, 0}));
    // The two colours alternate, and since the number of rays is even, the last ray and the first
    // differ too.
    b.setColor(i % 2 ? Color::rgb255(255, 210, 90) : Color::rgb255(255, 150, 220));
    engine::Shapes::addBox(b, {0.22f, 2.0f, 0.01f});
  }
  return b.build("BoxRays");
}

std::shared_ptr<engine::Material> raysMaterial() {
  auto m = std::make_shared<engine::Material>("BoxRays", engine::Shading::Unlit);
  // Additive blending makes the rays brighten what lies behind them instead of covering it; the
  // low alpha keeps that faint.
  m->blend = engine::Blend::Additive;
  m->setColor({1, 1, 1, 0.18f});
  return m;
}

GameObject* auraTemplate() {
  GameObject* aura = GameObject::createTemplate("EffectAura");
  GameObject* rays = model("Rays", &aura->transform(), raysMesh(), raysMaterial());
  rays->transform().setLocalPosition({0, 0, 1.5f});
  auto turn = std::make_shared<engine::AnimationClip>("AuraTurn");
  // The path has to match the name of the child made above. Only its rotation is keyed, so the z
  // offset set on it stays.
  turn->rotationEuler("Rays", {{0, {0, 0, 0}}, {6, {0, 0, 180}}, {12, {0, 0, 360}}});
  auto flare = std::make_shared<engine::AnimationClip>("AuraFlare");
  // Open takes the place of Idle, so this clip repeats the turn; without it nothing would drive
  // the rays round while the flare plays.
  flare->rotationEuler("Rays", {{0, {0, 0, 0}}, {6, {0, 0, 180}}, {12, {0, 0, 360}}});
  flare->scale("", {{0, {0.3f, 0.3f, 1}}, {0.35f, {1.4f, 1.4f, 1}}, {0.6f, {1.15f, 1.15f, 1}}},
               engine::KeyInterpolation::Smooth);
  auto* animator = aura->addComponent<engine::Animator>();
  animator->addState("Idle", turn, engine::WrapMode::Loop).addState("Open", flare, engine::WrapMode::Loop);
  animator->addTransition(engine::Animator::kAnyState, "Open", "TriOpen");
  animator->setDefaultState("Idle");
  return aura;
}

GameObject* burstTemplate() {
  GameObject* burst = GameObject::createTemplate("EffectExplosion");
  engine::ParticleSettings s;
  s.duration = 0.3f;
  // With a rate of 0 the particles come from this one burst of 60.
  s.burst = 60;
  s.rate = 0;
  s.lifetime = {0.5f, 0.9f};
  s.speed = {3, 7};
  s.size = {0.08f, 0.18f};
  s.endSize = 0.02f;
  s.coneAngle = 180;
  s.gravity = 4;
  s.startColor = Color::rgb255(255, 230, 120);
  // The end colour has alpha 0, so particles fade out as they shrink rather than vanish at once.
  s.endColor = {1, 0.4f, 0.9f, 0};
  auto* particles = burst->addComponent<engine::ParticleSystem>(s);
  // A copy of the template bursts by itself when it wakes; no call to play it is needed.
  particles->playOnAwake = true;
  return burst;
}

// One row of kPrizes. The row's index is the reward kind, so the order of rows must match
// OfferIcons::Rewards.
struct Prize {
  TypeItems look;
  // Low value first, high value second; passed on unchanged as valueItem.
  glm::vec2 amount;
  float scale;
};

// By reward kind: coins, keys, hoverboards, head starts, score boosters.
const Prize kPrizes[] = {
    {TypeItems::coin, {100, 1500}, 1.3f},    {TypeItems::key, {1, 3}, 1.2f},
    {TypeItems::hoverboard, {1, 3}, 1.1f},   {TypeItems::headStart, {1, 2}, 1.1f},
    {TypeItems::scoreBooster, {1, 2}, 1.1f},
};

GameObject* prizeTemplate(int kind) {
  // kind is not range-checked and must be 0 to 4. Kind 2, for instance, gives "ItemBonus2": a
  // hoverboard at scale 1.1 with the amounts 1 and 3.
  const Prize& p = kPrizes[kind];
  GameObject* prize = GameObject::createTemplate("ItemBonus" + std::to_string(kind));
  auto mesh = p.look == TypeItems::coin ? ItemModels::Coin() : ItemModels::Body(p.look);
  GameObject* body = model("Body", &prize->transform(), mesh, TrackMaterials::Painted());
  body->transform().setLocalScale(glm::vec3(p.scale));
  turnAndBurst(*prize, "Prize", 3, false);
  auto* info = prize->addComponent<ItemBonusInformation>();
  info->codeItem = kind;
  info->indexInfo = kind;
  info->valueItem = p.amount;
  return prize;
}

void stage(PageOpenMysteryBox& page, GameObject& container, Transform* canvas) {
  GameObject& root = PageStage::Build(container, canvas, kStageBack, 5.5f, 1.0f, 40);
  // The box, its glow and the prize all sit at one place of the stage.
  GameObject* place = GameObject::create("BoxPlace", &root.transform());
  place->transform().setLocalPosition({0, 0.9f, 0});
  // These are templates without a parent, so BoxPlace holds no box after this call, just the
  // container for the prizes.
  page.mysteryBox = boxTemplate();
  page.effectAura = auraTemplate();
  page.effectExplosion = burstTemplate();
  // Pushed in order of kind, so an index into listItemBonus is also the reward kind. The 5 must
  // match the number of rows in kPrizes.
  for (int kind = 0; kind < 5; ++kind) page.listItemBonus.push_back(prizeTemplate(kind));
  GameObject* prizes = GameObject::create("ContainItemBonus", &place->transform());
  page.containItemBonus = prizes;
}

void widgets(PageOpenMysteryBox& page, Transform* c) {
  engine::Text *keys = nullptr, *coins = nullptr;
  PageWidgets::Totals(c, &keys, &coins);
  page.textKey = keys;
  page.textCoin = coins;
  page.textBox =
      PageWidgets::Counter("TotalBoxes", c, {{0.5f, 1}, {120, 44}, {0, -16}}, Color::rgb255(190, 90, 230), 30);
  page.textTitleItem = ScreenKit::Label("TextTitleItem", c, {{0.5f, 0}, {440, 56}, {0, 250}}, 40, look::kCoin);
  engine::Text* note = ScreenKit::Label("TextNoteItem", c, {{0.5f, 0}, {420, 60}, {0, 190}}, 22, look::kWhite);
  note->wrap = true;
  page.textNoteItem = note;
  page.textStatus = ScreenKit::Label("TextStatus", c, {{0.5f, 0}, {440, 50}, {0, 90}}, 32, look::kSoft);
  // The whole screen is the tap.
  engine::Image* tap = ScreenKit::Picture("TapScene", c, {}, {0, 0, 0, 0});
  // The picture was placed with default values, so its size comes from stretching. It is fully
  // transparent, there to give the button an area to press, and being created last it lies over
  // the other widgets.
  tap->gameObject().getComponent<engine::RectTransform>()->stretch();
  tap->gameObject().addComponent<engine::Button>()->onClick.addMethod(&page, "TapScene");
}
}  // namespace

void BuildMysteryBoxPage(GameObject& container) {
  const bool wasActive = container.activeSelf();
  // Switched off while building, so that the page component does not run with half of its fields
  // unset.
  container.setActive(false);
  auto* page = PageWidgets::Camera(container).addComponent<PageOpenMysteryBox>();
  Transform* canvas = PageWidgets::Canvas(container, "CanvasOpenBox");
  stage(*page, container, canvas);
  widgets(*page, canvas);
  container.setActive(wasActive);
}
