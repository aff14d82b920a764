/*
 * Builds the power-up models from simple shapes on first call and keeps each as a template. A
 * builder gathers its solid shapes into one mesh, makes a root whose ItemAddHero entry names the
 * bone, offset and angle, and hangs the mesh under it as a child. Glows and flames are separate
 * children, since they need an additive material of their own. Finished templates are held in
 * static references, so a change made to one is seen by later callers too.
 */
#include "game/content/hero/PowerUpModels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/track/ModelKit.h"
#include "game/hero/ItemAddHero.h"

using engine::Color;
using engine::GameObject;

namespace {
const Color kShoe = Color::rgb255(60, 230, 120);
const Color kShoeSole = Color::rgb255(255, 150, 30);
const Color kWing = Color::rgb255(250, 250, 245);
const Color kMagnet = Color::rgb255(225, 35, 40);
const Color kSteel = Color::rgb255(215, 220, 230);
const Color kTank = Color::rgb255(235, 200, 40);
const Color kTankDark = Color::rgb255(80, 86, 100);
const Color kNose = Color::rgb255(220, 50, 45);
const Color kBike = Color::rgb255(30, 120, 230);
const Color kBikeDark = Color::rgb255(28, 32, 44);
const Color kSeat = Color::rgb255(240, 240, 240);
const Color kGlow = Color::rgb255(120, 240, 255);
const Color kFlame = Color::rgb255(255, 170, 40);

// max() keeps a negative lookup result from reaching setLayer(); it becomes layer 0.
int heroLayer() { return std::max(0, engine::Layers::nameToLayer("KVR-Hero")); }

GameObject* part(const char* name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material) {
  GameObject* o = GameObject::create(name, &parent.transform());
  o->setLayer(heroLayer());
  o->addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

std::shared_ptr<engine::Material> painted() {
  // One white material for the solid parts; their colours are given to the shapes when the mesh is
  // built.
  static const auto m = engine::Material::lit({1, 1, 1, 1}, "PowerUp");
  return m;
}

std::shared_ptr<engine::Material> glowing(const char* name, Color c, float alpha) {
  // A new material on each call, so tint and alpha can differ from glow to glow.
  auto m = std::make_shared<engine::Material>(name, engine::Shading::Unlit);
  m->blend = engine::Blend::Additive;
  m->setColor({c.r, c.g, c.b, alpha});
  m->setFloat("_Emission", 1);
  return m;
}

GameObject* root(const char* name, const char* bone, glm::vec3 at, glm::vec3 angle) {
  GameObject* o = GameObject::createTemplate(name);
  o->setLayer(heroLayer());
  // The root itself has no mesh; this entry says where the model goes on the hero, at scale 1.
  o->addComponent<ItemAddHero>()->setupItem.emplace_back("N01", bone, at, angle, glm::vec3(1));
  return o;
}

// A flame cone pointing down with a stream of sparks and smoke under it.
void flame(GameObject& parent, const char* name, glm::vec3 at) {
  engine::MeshBuilder b;
  ModelKit m(b);
  // Negative heights make the cones point down. The shorter, paler one sits inside the other, and
  // additive blending brightens the core.
  m.Cone({0, 0, 0}, 0.09f, -0.42f, kFlame, 8);
  m.Cone({0, 0, 0}, 0.05f, -0.26f, Color::rgb255(255, 250, 200), 8);
  GameObject* cone = part(name, parent, b.build("JetFlame"), glowing("JetFlame", kFlame, 0.9f));
  cone->transform().setLocalPosition(at);
  engine::ParticleSettings s;
  s.looping = true;
  s.duration = 1;
  s.rate = 40;
  // At speed 3 to 5 a spark covers about 0.45 to 1.5 units before it dies, and at 40 a second some
  // 6 to 12 are alive at once.
  s.lifetime = {0.15f, 0.3f};
  s.speed = {3, 5};
  s.size = {0.08f, 0.14f};
  s.burst = 0;
  s.endSize = 0.2f;
  s.coneAngle = 12;
  s.startColor = Color::rgb255(255, 220, 120);
  s.endColor = {1, 0.35f, 0.05f, 0};
  // A child of the cone, so it moves and turns with it.
  GameObject* sparks = GameObject::create("FlameSparks", &cone->transform());
  sparks->setLayer(heroLayer());
  sparks->transform().setLocalEulerAngles({180, 0, 0});
  sparks->addComponent<engine::ParticleSystem>(s)->playOnAwake = true;
}
}  // namespace

GameObject* PowerUpModels::Shoe(bool left) {
  static engine::Ref<GameObject> built[2];
  // Left and right have their own slots, since the two shoes differ in mesh and bone.
  engine::Ref<GameObject>& slot = built[left ? 0 : 1];
  if (slot) return slot.get();
  // Chunky enough to read on a phone: a bright shoe over Max's own with a
  // wing at the heel's outer side.
  engine::MeshBuilder b;
  ModelKit m(b);
  m.Rounded({0, -0.01f, 0.06f}, {0.19f, 0.15f, 0.36f}, 0.05f, kShoe);
  // 0.02 wider and longer than the shoe, so the sole shows as a rim.
  m.Box({0, -0.085f, 0.06f}, {0.21f, 0.05f, 0.38f}, kShoeSole);
  m.Box({0, 0.06f, 0.12f}, {0.12f, 0.02f, 0.14f}, kWing);  // laces
  const float side = left ? -1.f : 1.f;
  const glm::vec2 wing[] = {{0, 0}, {0.2f, 0.04f}, {0.16f, 0.1f}, {0.1f, 0.09f}, {0.04f, 0.14f}};
  m.Extrusion({side * 0.1f, 0.02f, -0.08f}, wing, 0.02f, kWing, {0, side * 90, 0});
  GameObject* shoe = root(left ? "ModelShoeLeft" : "ModelShoeRight", left ? "Foot.L" : "Foot.R", {0, 0, 0}, {0, 0, 0});
  part("Shoe", *shoe, b.build(left ? "ShoeLeft" : "ShoeRight"), painted());
  slot = shoe;
  return shoe;
}

GameObject* PowerUpModels::Magnet() {
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  // A horseshoe held out ahead, the poles pointing down the track.
  engine::MeshBuilder b;
  ModelKit m(b);
  m.Box({0, 0, -0.1f}, {0.46f, 0.14f, 0.14f}, kMagnet);
  for (float x : {-0.16f, 0.16f}) {
    // Each arm ends at 0.08 + 0.15 = 0.23, where the steel tip begins (0.29 - 0.06). Sideways the
    // arms reach 0.16 + 0.07 = 0.23, flush with the ends of the 0.46 bar.
    m.Box({x, 0, 0.08f}, {0.14f, 0.14f, 0.3f}, kMagnet);
    m.Box({x, 0, 0.29f}, {0.145f, 0.145f, 0.12f}, kSteel);
  }
  GameObject* magnet = root("ModelMagnet", "Hand.R", {0, -0.1f, 0.12f}, {0, 0, 0});
  part("Horseshoe", *magnet, b.build("MagnetHeld"), painted());
  // A pull-glow between the poles.
  engine::MeshBuilder g;
  ModelKit mg(g);
  // White, so the tint comes from the material; the ball spans 0.30 to 0.54, past the poles' ends
  // at 0.35.
  mg.Sphere({0, 0, 0.42f}, 0.12f, Color::rgb255(255, 255, 255), 8);
  part("Pull", *magnet, g.build("MagnetPull"), glowing("MagnetPull", Color::rgb255(255, 120, 120), 0.5f));
  built = magnet;
  return magnet;
}

GameObject* PowerUpModels::Jetpack() {
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  engine::MeshBuilder b;
  ModelKit m(b);
  m.Rounded({0, 0, 0.03f}, {0.36f, 0.4f, 0.08f}, 0.03f, kTankDark);  // the harness plate
  for (float x : {-0.13f, 0.13f}) {
    m.Cylinder({x, 0, -0.08f}, 0.1f, 0.46f, kTank, 10);
    // The cone starts at the tank's top, 0.46 / 2 = 0.23. The nozzle below runs from the tank's
    // bottom at -0.23 down to -0.31, which is the height the flames are placed at.
    m.Cone({x, 0.23f, -0.08f}, 0.1f, 0.14f, kNose, 10);
    m.Cylinder({x, -0.27f, -0.08f}, 0.07f, 0.08f, kTankDark, 8);
  }
  m.Box({0, 0.08f, -0.08f}, {0.14f, 0.05f, 0.06f}, kTankDark);
  GameObject* pack = root("ModelRocket", "Chest", {0, 0.1f, -0.3f}, {0, 0, 0});
  part("Tanks", *pack, b.build("Jetpack"), painted());
  flame(*pack, "FlameLeft", {-0.13f, -0.31f, -0.08f});
  flame(*pack, "FlameRight", {0.13f, -0.31f, -0.08f});
  built = pack;
  return pack;
}

GameObject* PowerUpModels::Hoverbike() {
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  engine::MeshBuilder b;
  ModelKit m(b);
  m.Rounded({0, 0, 0.05f}, {0.62f, 0.3f, 1.7f}, 0.12f, kBike);
  m.Rounded({0, 0.2f, -0.15f}, {0.34f, 0.1f, 0.6f}, 0.04f, kSeat);
  m.Rounded({0, 0.22f, 0.62f}, {0.4f, 0.22f, 0.34f}, 0.06f, kBike);  // the nose cowl
  m.Box({0, 0.42f, 0.55f}, {0.7f, 0.05f, 0.05f}, kBikeDark);         // handlebar
  m.Box({0, 0.33f, 0.58f}, {0.05f, 0.2f, 0.05f}, kBikeDark);
  for (float x : {-0.38f, 0.38f}) m.Box({x, -0.05f, 0.1f}, {0.12f, 0.08f, 1.2f}, kBikeDark);
  for (float z : {-0.55f, 0.6f}) m.Cylinder({0, -0.17f, z}, 0.22f, 0.08f, kBikeDark, 12);
  // The seat's top, at 0.25 in the model, ends up 0.17 below the hips, since the bike is set 0.42
  // lower.
  GameObject* bike = root("ModelCable", "Hips", {0, -0.42f, 0.05f}, {0, 0, 0});
  part("Body", *bike, b.build("Hoverbike"), painted());
  engine::MeshBuilder g;
  ModelKit mg(g);
  // These lie just under the two dark discs, whose lower face is at -0.21, and are 0.08 larger in
  // radius, so the glow shows around them.
  for (float z : {-0.55f, 0.6f}) mg.Cylinder({0, -0.23f, z}, 0.3f, 0.02f, Color::rgb255(255, 255, 255), 14);
  part("Glow", *bike, g.build("HoverbikeGlow"), glowing("HoverbikeGlow", kGlow, 0.75f));
  flame(*bike, "Exhaust", {0, 0.05f, -0.85f});
  if (engine::Transform* exhaust = bike->transform().find("Exhaust")) exhaust->setLocalEulerAngles({-90, 0, 0});
  built = bike;
  return bike;
}
