/*
 * Shapes Max's body from simple solids, with one function per kind of body part that appends
 * coloured pieces to a mesh builder. The recipe gathers these functions, and the public call hands
 * it to FigureParts together with the bone asked for. Arms and legs have one function each with no
 * side given, so their shapes have to suit both left and right.
 */
#include "game/content/hero/MaxParts.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Shapes.h"
#include "game/content/figures/FigureParts.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Shapes;

namespace {
const Color kSkin = Color::rgb255(241, 194, 150);
const Color kHoodie = Color::rgb255(232, 92, 52);
const Color kHoodieDark = Color::rgb255(190, 66, 38);
const Color kJeans = Color::rgb255(52, 78, 140);
const Color kShoe = Color::rgb255(245, 245, 240);
const Color kSole = Color::rgb255(220, 40, 50);
const Color kCap = Color::rgb255(40, 150, 210);
const Color kHair = Color::rgb255(90, 56, 34);
const Color kDark = Color::rgb255(30, 30, 36);
const Color kPack = Color::rgb255(70, 160, 90);

// Applies to the shapes added after it, so each piece needs its call first.
void at(MeshBuilder& b, glm::vec3 p, Color c) { FigureParts::At(b, p, c); }

void hips(MeshBuilder& b) {
  at(b, {0, -0.02f, 0}, kJeans);
  Shapes::addRoundedBox(b, {0.34f, 0.2f, 0.22f}, 0.05f, 1);
  // The belt is 0.01 wider and deeper than the hips, so it stands out 0.005 all round instead of
  // being hidden inside them.
  at(b, {0, 0.07f, 0}, kDark);
  Shapes::addBox(b, {0.35f, 0.04f, 0.23f});  // belt
}

void spine(MeshBuilder& b) {
  at(b, {0, 0.1f, 0}, kHoodie);
  Shapes::addRoundedBox(b, {0.32f, 0.24f, 0.2f}, 0.05f, 1);
  at(b, {0, 0.07f, 0.1f}, kHoodieDark);
  Shapes::addBox(b, {0.2f, 0.1f, 0.03f});  // front pocket
}

void chest(MeshBuilder& b) {
  at(b, {0, 0.12f, 0}, kHoodie);
  Shapes::addRoundedBox(b, {0.44f, 0.3f, 0.25f}, 0.06f, 1);
  at(b, {0, 0.14f, -0.18f}, kPack);
  Shapes::addRoundedBox(b, {0.3f, 0.32f, 0.13f}, 0.04f, 1);  // backpack
  at(b, {0, 0.26f, -0.09f}, kHoodieDark);
  Shapes::addRoundedBox(b, {0.28f, 0.08f, 0.1f}, 0.03f, 1);  // hood
}

void head(MeshBuilder& b) {
  at(b, {0, 0.04f, 0}, kSkin);
  Shapes::addCylinder(b, 0.06f, 0.1f, 6);
  at(b, {0, 0.19f, 0.01f}, kSkin);
  Shapes::addRoundedBox(b, {0.25f, 0.27f, 0.26f}, 0.06f, 1);
  // Wider than the head and set further back: the hair ends at z = 0.07 while the face reaches
  // 0.14, so it covers the sides and back only.
  at(b, {0, 0.2f, -0.04f}, kHair);
  Shapes::addRoundedBox(b, {0.27f, 0.2f, 0.22f}, 0.05f, 1);
  at(b, {0, 0.31f, 0}, kCap);
  Shapes::addRoundedBox(b, {0.28f, 0.1f, 0.28f}, 0.04f, 1);
  at(b, {0, 0.28f, 0.19f}, kCap);
  Shapes::addBox(b, {0.22f, 0.03f, 0.14f});  // brim, so his facing reads from afar
  for (float x : {-0.06f, 0.06f}) {
    // Centred on the face's front surface at z = 0.14, so half of each eye's 0.02 depth shows.
    at(b, {x, 0.2f, 0.14f}, kDark);
    Shapes::addBox(b, {0.04f, 0.05f, 0.02f});
  }
}

void upperArm(MeshBuilder& b) {
  // Half the capsule's length, 0.16, exceeds the 0.13 offset, so the top reaches past the joint
  // and hides the gap when the arm bends. The other limb pieces overlap their joints in the same
  // way.
  at(b, {0, -0.13f, 0}, kHoodie);
  Shapes::addCapsule(b, 0.065f, 0.32f, 8);
}

void lowerArm(MeshBuilder& b) {
  at(b, {0, -0.12f, 0}, kSkin);
  Shapes::addCapsule(b, 0.055f, 0.28f, 8);
}

void hand(MeshBuilder& b) {
  at(b, {0, -0.05f, 0.01f}, kSkin);
  Shapes::addRoundedBox(b, {0.08f, 0.11f, 0.07f}, 0.02f, 1);
}

void upperLeg(MeshBuilder& b) {
  at(b, {0, -0.2f, 0}, kJeans);
  Shapes::addCapsule(b, 0.085f, 0.48f, 8);
}

void lowerLeg(MeshBuilder& b) {
  at(b, {0, -0.19f, 0}, kJeans);
  Shapes::addCapsule(b, 0.075f, 0.44f, 8);
}

void foot(MeshBuilder& b) {
  at(b, {0, -0.025f, 0.05f}, kShoe);
  Shapes::addRoundedBox(b, {0.13f, 0.1f, 0.28f}, 0.03f, 1);
  // Reaches down to -0.08, just below the shoe's underside at -0.075, so the sole's colour shows.
  at(b, {0, -0.065f, 0.05f}, kSole);
  Shapes::addBox(b, {0.14f, 0.03f, 0.29f});
}

// Filled by position. The functions all share one signature, so a wrong order would compile and
// put shapes on the wrong bones.
const FigureRecipe kRecipe{hips, spine, chest, head, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot};
}  // namespace

std::shared_ptr<engine::Mesh> MaxParts::For(const std::string& bone) { return FigureParts::For("Max", kRecipe, bone); }
