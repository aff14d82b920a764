/*
 * Models the coin and the pick-ups from simple solids around their own origin, with fixed colours
 * that do not depend on the theme. Body asks Made for a kind's mesh on first use and keeps it,
 * while Coin and Glow each hold one mesh for everything. Callers get shared pointers to the same
 * meshes, so a change to one would show on all its users.
 */
#include "game/content/track/ItemModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Mesh.h"
#include "game/content/track/ModelKit.h"

using engine::Color;

namespace {

const Color kGold = Color::rgb255(255, 196, 40);
const Color kGoldDark = Color::rgb255(214, 140, 20);
const Color kWhite = Color::rgb255(250, 250, 245);

void Key(ModelKit& m) {
  m.Cylinder({0, 0.45f, 0}, 0.32f, 0.14f, kGold, 10, {90, 0, 0});
  // Slightly thicker than the bow, so the dark disc shows on both faces and looks like a hole
  // through it.
  m.Cylinder({0, 0.45f, 0}, 0.14f, 0.16f, Color::rgb255(60, 40, 20), 8, {90, 0, 0});
  m.Box({0, -0.1f, 0}, {0.14f, 0.8f, 0.12f}, kGold);
  m.Box({0.14f, -0.35f, 0}, {0.22f, 0.1f, 0.1f}, kGold);
  m.Box({0.12f, -0.15f, 0}, {0.18f, 0.1f, 0.1f}, kGold);
}

void Magnet(ModelKit& m) {
  const Color red = Color::rgb255(220, 40, 40);
  m.Box({0, 0.45f, 0}, {0.9f, 0.28f, 0.28f}, red);
  // The legs' outer sides line up with the bar's ends: 0.31 + 0.14 = 0.45, half of 0.9.
  for (float x : {-0.31f, 0.31f}) {
    m.Box({x, 0.05f, 0}, {0.28f, 0.55f, 0.28f}, red);
    m.Box({x, -0.32f, 0}, {0.28f, 0.2f, 0.28f}, Color::rgb255(210, 210, 220));
  }
}

void Sneaker(ModelKit& m) {
  const Color blue = Color::rgb255(40, 200, 230);
  m.Rounded({0, 0, 0.05f}, {0.45f, 0.4f, 0.9f}, 0.12f, blue);
  m.Box({0, -0.24f, 0.05f}, {0.5f, 0.1f, 0.95f}, kWhite);
  m.Box({0, 0.28f, -0.25f}, {0.42f, 0.3f, 0.3f}, blue);
  // The tilt changes sign with the side, so the two wings mirror each other.
  for (float x : {-0.3f, 0.3f}) m.Box({x, 0.12f, -0.1f}, {0.05f, 0.35f, 0.5f}, kWhite, {0, 0, x > 0 ? -20.f : 20.f});
}

void Jetpack(ModelKit& m) {
  const Color body = Color::rgb255(120, 130, 150);
  for (float x : {-0.22f, 0.22f}) {
    m.Cylinder({x, 0.05f, 0}, 0.2f, 0.8f, body, 8);
    m.Cone({x, 0.45f, 0}, 0.2f, 0.22f, Color::rgb255(220, 60, 50), 8);
  }
  m.Box({0, 0.1f, 0.15f}, {0.5f, 0.5f, 0.15f}, Color::rgb255(80, 85, 100));
}

void Trampoline(ModelKit& m) {
  m.Cylinder({0, -0.35f, 0}, 0.75f, 0.18f, Color::rgb255(40, 40, 50), 12);
  m.Cylinder({0, -0.24f, 0}, 0.65f, 0.05f, Color::rgb255(60, 200, 90), 12);
  for (int i = 0; i < 4; ++i) {
    // A quarter turn in radians for each leg, which puts them at (0.6, 0), (0, 0.6), (-0.6, 0) and
    // (0, -0.6).
    const float a = 1.5708f * i;
    m.Box({0.6f * std::cos(a), -0.55f, 0.6f * std::sin(a)}, {0.08f, 0.3f, 0.08f}, Color::rgb255(40, 40, 50));
  }
}

void Multiplier(ModelKit& m) {
  const Color c = Color::rgb255(250, 120, 200);
  m.Box({0, 0, 0}, {0.18f, 0.9f, 0.18f}, c, {0, 0, 45});
  m.Box({0, 0, 0}, {0.18f, 0.9f, 0.18f}, c, {0, 0, -45});
  // Thinner than the crossed bars, so the cross stands out on the front and the back of the disc.
  m.Cylinder({0, 0, 0}, 0.58f, 0.08f, Color::rgb255(120, 40, 130), 12, {90, 0, 0});
}

void Board(ModelKit& m) {
  m.Rounded({0, 0, 0}, {0.5f, 0.1f, 1.4f}, 0.05f, Color::rgb255(250, 110, 40));
  m.Box({0, 0.06f, 0}, {0.3f, 0.02f, 1.1f}, kWhite);
  for (float z : {-0.45f, 0.45f}) m.Box({0, -0.12f, z}, {0.45f, 0.12f, 0.12f}, Color::rgb255(40, 40, 50));
}

void Booster(ModelKit& m) {
  m.Cylinder({0, 0, 0}, 0.3f, 0.8f, Color::rgb255(90, 60, 200), 10);
  m.Cone({0, 0.4f, 0}, 0.3f, 0.3f, kGold, 10);
}

void HeadStart(ModelKit& m) {
  m.Cone({0, -0.4f, 0}, 0.45f, 0.9f, Color::rgb255(250, 90, 40), 8);
  m.Box({0, -0.3f, 0}, {1.0f, 0.15f, 0.2f}, Color::rgb255(80, 80, 90));
}

void MysteryBox(ModelKit& m) {
  const Color purple = Color::rgb255(130, 60, 200);
  m.Box({0, 0, 0}, {0.9f, 0.9f, 0.9f}, purple);
  // The bands are 0.05 larger than the box, so they stand 0.025 proud of it. At equal size their
  // faces would coincide and flicker.
  m.Box({0, 0, 0}, {0.95f, 0.18f, 0.95f}, kGold);
  m.Box({0, 0, 0}, {0.18f, 0.95f, 0.95f}, kGold);
}

void Hoverbike(ModelKit& m) {
  m.Rounded({0, 0, 0}, {0.6f, 0.35f, 1.4f}, 0.12f, Color::rgb255(30, 180, 160));
  m.Box({0, 0.3f, -0.4f}, {0.15f, 0.4f, 0.15f}, Color::rgb255(60, 60, 70));
  m.Box({0, 0.5f, -0.4f}, {0.7f, 0.08f, 0.08f}, Color::rgb255(60, 60, 70));
}

// A hot-air balloon moored in the lane: the hero runs into its basket and
// rides it away, so the basket stands around his waist and the envelope
// floats well above his head.
void Balloon(ModelKit& m) {
  const Color wicker = Color::rgb255(170, 112, 55), rim = Color::rgb255(110, 70, 35);
  const Color red = Color::rgb255(235, 60, 55), cream = Color::rgb255(250, 235, 200);
  m.Box({0, 0.15f, 0}, {1.2f, 0.9f, 1.2f}, wicker);
  m.Box({0, 0.62f, 0}, {1.3f, 0.1f, 1.3f}, rim);
  // Four ropes, one for each corner. The tilt is taken from the corner's own x and z, 5.5 degrees
  // either way, so opposite ropes lean opposite ways.
  for (float x : {-0.55f, 0.55f})
    for (float z : {-0.55f, 0.55f}) m.Box({x * 1.1f, 1.45f, z * 1.1f}, {0.04f, 1.7f, 0.04f}, rim, {z * 10, 0, -x * 10});
  m.Cone({0, 2.1f, 0}, 0.3f, 0.4f, rim, 10);  // the burner under the envelope
  // Centre height and radius of the envelope. Its underside is at 2.25, so the burner's cone, from
  // 2.1 to 2.5, reaches into it.
  constexpr float kY = 3.55f, kR = 1.3f;
  m.Sphere({0, kY, 0}, kR, red, 14);
  for (float y : {kY - 0.65f, kY, kY + 0.65f}) {
    // The sphere's radius at the band's height, plus 0.03 so that the band shows outside it: 1.33
    // at the middle and about 1.16 at 0.65 above or below. The max keeps the root valid if a band
    // is ever moved past the sphere's top or bottom.
    const float r = std::sqrt(std::max(0.f, kR * kR - (y - kY) * (y - kY))) + 0.03f;
    m.Cylinder({0, y, 0}, r, 0.22f, cream, 14);
  }
  m.Cylinder({0, kY + kR - 0.02f, 0}, 0.28f, 0.1f, cream, 10);
}

void RoadBonus(ModelKit& m) {
  m.Box({0, -0.45f, 0}, {1.6f, 0.15f, 1.6f}, kGold);
  for (float x : {-0.7f, 0.7f}) m.Box({x, 0.2f, 0}, {0.16f, 1.2f, 0.16f}, kGold);
  m.Box({0, 0.85f, 0}, {1.6f, 0.16f, 0.16f}, kGold);
}

void BonusBox(ModelKit& m) {
  m.Box({0, -0.1f, 0}, {1.0f, 0.8f, 1.0f}, Color::rgb255(240, 60, 90));
  m.Box({0, 0.35f, 0}, {1.1f, 0.2f, 1.1f}, Color::rgb255(250, 90, 120));
  // Each ribbon is 1.12 long against a lid 1.1 wide and reaches 0.51 high against the lid's 0.45,
  // so both stay visible over the box and the lid.
  m.Box({0, 0, 0}, {0.18f, 1.02f, 1.12f}, kGold);
  m.Box({0, 0, 0}, {1.12f, 1.02f, 0.18f}, kGold);
}

// Builds a new mesh on each call; keeping and sharing it is left to the callers. With glow set,
// the kind is ignored.
std::shared_ptr<engine::Mesh> Made(TypeItems kind, bool glow) {
  engine::MeshBuilder b;
  ModelKit m(b);
  if (glow) {
    // A soft halo that tells a pick-up from scenery at a glance.
    m.Cylinder({0, -0.85f, 0}, 0.7f, 0.03f, Color::rgb255(255, 240, 170), 12);
    return b.build("ItemGlow");
  }
  switch (kind) {
    case TypeItems::key: Key(m); break;
    case TypeItems::magnet: Magnet(m); break;
    case TypeItems::sneaker: Sneaker(m); break;
    case TypeItems::jetpack: Jetpack(m); break;
    case TypeItems::trampoline: Trampoline(m); break;
    case TypeItems::xpoint: Multiplier(m); break;
    case TypeItems::hoverboard: Board(m); break;
    case TypeItems::scoreBooster: Booster(m); break;
    case TypeItems::headStart: HeadStart(m); break;
    case TypeItems::mysteryBox: MysteryBox(m); break;
    case TypeItems::hoverbike: Hoverbike(m); break;
    case TypeItems::balloon: Balloon(m); break;
    case TypeItems::roadBonus: RoadBonus(m); break;
    case TypeItems::boxBonus: BonusBox(m); break;
    // A kind without a model of its own, the coin among them, is drawn as a mystery box, so the
    // mesh is never empty.
    default: MysteryBox(m); break;
  }
  return b.build("Item" + std::to_string(static_cast<int>(kind)));
}

}  // namespace

std::shared_ptr<engine::Mesh> ItemModels::Coin() {
  // The function runs on the first call only and its mesh is kept from then on. The coin's three
  // layers grow thicker towards the middle, 0.12, 0.16 and 0.18, so the relief shows on both
  // faces.
  static const auto mesh = [] {
    engine::MeshBuilder b;
    ModelKit m(b);
    m.Cylinder({0, 0, 0}, 0.5f, 0.12f, kGold, 12, {90, 0, 0});
    m.Cylinder({0, 0, 0}, 0.32f, 0.16f, kGoldDark, 12, {90, 0, 0});
    m.Box({0, 0, 0}, {0.12f, 0.36f, 0.18f}, kGold);
    return b.build("Coin");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> ItemModels::Body(TypeItems kind) {
  static std::map<TypeItems, std::shared_ptr<engine::Mesh>> made;
  // Looking up a new kind inserts a null pointer. Because this is a reference, the assignment
  // below fills the map's own entry and later calls find it.
  auto& mesh = made[kind];
  if (!mesh) mesh = Made(kind, false);
  return mesh;
}

std::shared_ptr<engine::Mesh> ItemModels::Glow(TypeItems) {
  // The halo is the same for all kinds. The coin passed here has no effect, since Made returns
  // before it looks at the kind.
  static const auto mesh = Made(TypeItems::coin, true);
  return mesh;
}
