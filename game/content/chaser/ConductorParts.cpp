/*
 * Models the conductor from simple shapes, one function per kind of body part, and hands out the
 * finished mesh for a named bone. Each function sets position and colour with at() and then adds
 * the shape, so the pair must stay in that order. Coordinates are relative to the bone's joint:
 * limbs extend down negative y, torso and head go up, and the face looks along positive z. The
 * functions are collected in kRecipe, from which FigureParts builds and caches the meshes.
 */
#include "game/content/chaser/ConductorParts.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Shapes.h"
#include "game/content/figures/FigureParts.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Shapes;

namespace {
const Color kSkin = Color::rgb255(226, 176, 136);
const Color kCoat = Color::rgb255(34, 52, 96);
const Color kCoatDark = Color::rgb255(24, 36, 70);
const Color kBrass = Color::rgb255(222, 178, 64);
const Color kTrousers = Color::rgb255(44, 44, 54);
const Color kBoot = Color::rgb255(28, 22, 20);
const Color kSatchel = Color::rgb255(132, 84, 46);
const Color kMoustache = Color::rgb255(120, 120, 126);  // and his hair
const Color kGlove = Color::rgb255(236, 236, 230);
const Color kDark = Color::rgb255(22, 22, 28);

void at(MeshBuilder& b, glm::vec3 p, Color c) { FigureParts::At(b, p, c); }

void hips(MeshBuilder& b) {
  at(b, {0, -0.04f, 0}, kCoat);
  Shapes::addRoundedBox(b, {0.42f, 0.26f, 0.28f}, 0.05f, 1);  // coat skirt
  // Slightly larger than the coat, 0.43 by 0.29 against 0.42 by 0.28, so the belt shows all round
  // instead of sharing the coat's faces.
  at(b, {0, 0.08f, 0}, kDark);
  Shapes::addBox(b, {0.43f, 0.05f, 0.29f});  // belt
  at(b, {0, 0.08f, 0.15f}, kBrass);
  Shapes::addBox(b, {0.08f, 0.06f, 0.02f});  // buckle
  // A one-sided piece works here because Hips is a single bone. The arm and leg functions serve
  // both sides, so they keep x at 0.
  at(b, {0.23f, -0.02f, 0.02f}, kSatchel);
  Shapes::addRoundedBox(b, {0.08f, 0.22f, 0.24f}, 0.03f, 1);  // ticket satchel on the hip
}

void spine(MeshBuilder& b) {
  at(b, {0, 0.11f, 0}, kCoat);
  Shapes::addRoundedBox(b, {0.42f, 0.26f, 0.27f}, 0.06f, 1);  // a round belly under the coat
  for (float y : {0.05f, 0.15f}) {
    at(b, {0, y, 0.14f}, kBrass);
    Shapes::addBox(b, {0.05f, 0.05f, 0.02f});
  }
}

void chest(MeshBuilder& b) {
  at(b, {0, 0.13f, 0}, kCoat);
  Shapes::addRoundedBox(b, {0.52f, 0.3f, 0.28f}, 0.06f, 1);
  at(b, {0, 0.27f, 0}, kCoatDark);
  Shapes::addRoundedBox(b, {0.3f, 0.07f, 0.24f}, 0.03f, 1);  // collar
  for (float x : {-0.25f, 0.25f}) {
    at(b, {x, 0.27f, 0}, kBrass);
    Shapes::addBox(b, {0.12f, 0.03f, 0.14f});  // epaulettes
  }
  // The third button belongs to Chest and turns with it. Chest rests 0.22 above Spine, so 0.06
  // here is 0.28 in Spine's space, above the two buttons at 0.05 and 0.15.
  at(b, {0, 0.06f, 0.145f}, kBrass);
  Shapes::addBox(b, {0.05f, 0.05f, 0.02f});
  at(b, {0.08f, 0.1f, 0.15f}, kBrass);
  Shapes::addCylinder(b, 0.025f, 0.09f, 6);  // the whistle, hanging on its cord
}

void head(MeshBuilder& b) {
  at(b, {0, 0.04f, 0}, kSkin);
  Shapes::addCylinder(b, 0.07f, 0.1f, 6);
  at(b, {0, 0.19f, 0.01f}, kSkin);
  Shapes::addRoundedBox(b, {0.27f, 0.28f, 0.27f}, 0.07f, 1);
  // Wider than the head but shallower and set further back, so the hair shows at the sides and
  // leaves the face clear.
  at(b, {0, 0.2f, -0.05f}, kMoustache);
  Shapes::addRoundedBox(b, {0.29f, 0.2f, 0.21f}, 0.05f, 1);  // grey hair under the cap
  at(b, {0, 0.14f, 0.145f}, kMoustache);
  Shapes::addRoundedBox(b, {0.2f, 0.05f, 0.04f}, 0.015f, 1);
  at(b, {0, 0.2f, 0.15f}, kSkin);
  Shapes::addBox(b, {0.05f, 0.06f, 0.04f});  // nose
  for (float x : {-0.065f, 0.065f}) {
    at(b, {x, 0.24f, 0.14f}, kDark);
    Shapes::addBox(b, {0.04f, 0.03f, 0.02f});
  }
  at(b, {0, 0.35f, 0}, kCoat);
  Shapes::addCylinder(b, 0.17f, 0.12f, 10);  // peaked cap
  at(b, {0, 0.31f, 0}, kBrass);
  Shapes::addCylinder(b, 0.175f, 0.035f, 10);  // its gold band
  at(b, {0, 0.3f, 0.17f}, kDark);
  Shapes::addBox(b, {0.24f, 0.025f, 0.12f});  // peak
}

void upperArm(MeshBuilder& b) {
  at(b, {0, -0.13f, 0}, kCoat);
  Shapes::addCapsule(b, 0.08f, 0.32f, 8);
}

void lowerArm(MeshBuilder& b) {
  at(b, {0, -0.12f, 0}, kCoat);
  Shapes::addCapsule(b, 0.07f, 0.28f, 8);
  at(b, {0, -0.22f, 0}, kBrass);
  Shapes::addCylinder(b, 0.075f, 0.03f, 8);  // cuff band
}

void hand(MeshBuilder& b) {
  at(b, {0, -0.05f, 0.01f}, kGlove);
  Shapes::addRoundedBox(b, {0.1f, 0.12f, 0.08f}, 0.025f, 1);
}

void upperLeg(MeshBuilder& b) {
  at(b, {0, -0.2f, 0}, kTrousers);
  Shapes::addCapsule(b, 0.095f, 0.48f, 8);
}

void lowerLeg(MeshBuilder& b) {
  at(b, {0, -0.19f, 0}, kTrousers);
  Shapes::addCapsule(b, 0.08f, 0.44f, 8);
  at(b, {0, -0.3f, 0}, kBoot);
  Shapes::addCylinder(b, 0.09f, 0.14f, 8);  // boot shaft
}

void foot(MeshBuilder& b) {
  at(b, {0, -0.03f, 0.05f}, kBoot);
  Shapes::addRoundedBox(b, {0.14f, 0.11f, 0.3f}, 0.03f, 1);
}

// Filled by position, so the order must match the fields of FigureRecipe. They all have the same
// type: a swapped pair would still compile and put the wrong shape on a bone.
const FigureRecipe kRecipe{hips, spine, chest, head, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot};
}  // namespace

// The figure name is part of the mesh cache key, so another figure must not use "Conductor" too.
std::shared_ptr<engine::Mesh> ConductorParts::For(const std::string& bone) {
  return FigureParts::For("Conductor", kRecipe, bone);
}
