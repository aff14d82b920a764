/*
 * Models a hero's body parts from the colours, clothing kinds and proportions in a HeroLook.
 * HeroLookParts::For points the shared variable building at the look, asks FigureParts for the
 * bone's mesh and clears the variable again; on a cache miss the part functions run in between and
 * read the look through L(). Because of that shared pointer, only one look can be in work at a
 * time. Shapes follow the same pattern throughout: at() sets position and colour, then the next
 * call adds the shape.
 */
#include "game/content/hero/HeroLookParts.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Shapes.h"
#include "game/content/figures/FigureParts.h"
#include "game/content/hero/HeroLooks.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Shapes;
using Top = HeroLook::Top;
using Headwear = HeroLook::Headwear;

namespace {
// The look whose parts are being built: recipes are plain functions, and
// FigureParts builds each part at once inside For().
const HeroLook* building = nullptr;
// Call this only from code that runs inside HeroLookParts::For, since building is null at other
// times.
const HeroLook& L() { return *building; }

const Color kDark = Color::rgb255(30, 30, 36);
const Color kGold = Color::rgb255(240, 190, 50);

void at(MeshBuilder& b, glm::vec3 p, Color c) { FigureParts::At(b, p, c); }
bool bareArms() { return L().topKind == Top::Tank || L().topKind == Top::Wrap || L().topKind == Top::Dress; }
// Dress counts both here and in bareArms(); Tunic has the skirt but keeps its upper arms covered.
bool skirt() { return L().topKind == Top::Dress || L().topKind == Top::Tunic; }

void hips(MeshBuilder& b) {
  const float w = 0.34f * L().hips;
  at(b, {0, -0.02f, 0}, skirt() ? L().top : L().legs);
  Shapes::addRoundedBox(b, {w, 0.2f, 0.22f}, 0.05f, 1);
  if (skirt()) {  // a short skirt or the hem of a tunic
    at(b, {0, -0.1f, 0}, L().topDark);
    // The factor makes the hem flare past the hips: with hips at 1.0, w is 0.34 and the radius
    // about 0.21, so the hem is some 0.42 across.
    Shapes::addCylinder(b, w * 0.62f, 0.14f, 8);
  }
  at(b, {0, 0.07f, 0}, L().topKind == Top::Gi ? kDark : L().accent);
  Shapes::addBox(b, {w + 0.01f, 0.04f, 0.23f});  // belt
}

void spine(MeshBuilder& b) {
  at(b, {0, 0.1f, 0}, L().top);
  Shapes::addRoundedBox(b, {0.32f * L().chest, 0.24f, 0.2f}, 0.05f, 1);
  if (L().topKind == Top::Wrap) {  // linen bands
    for (float y : {0.04f, 0.12f, 0.2f}) {
      at(b, {0, y, 0}, L().topDark);
      // A little wider and deeper than the torso, 0.33 against 0.32 and 0.21 against 0.2, so the
      // bands stand out from it.
      Shapes::addBox(b, {0.33f * L().chest, 0.025f, 0.21f});
    }
  }
}

void chest(MeshBuilder& b) {
  const float w = 0.44f * L().chest;
  at(b, {0, 0.12f, 0}, L().top);
  Shapes::addRoundedBox(b, {w, 0.3f, 0.25f}, 0.06f, 1);
  switch (L().topKind) {
    case Top::Hoodie:
      at(b, {0, 0.26f, -0.09f}, L().topDark);
      Shapes::addRoundedBox(b, {0.28f, 0.08f, 0.1f}, 0.03f, 1);
      break;
    case Top::Jacket:  // open leather jacket over a shirt
      at(b, {0, 0.12f, 0.11f}, L().accent);
      Shapes::addBox(b, {0.14f, 0.28f, 0.04f});
      at(b, {0, 0.25f, 0}, L().topDark);
      Shapes::addBox(b, {w + 0.02f, 0.06f, 0.27f});  // collar
      break;
    case Top::Gi:  // crossed lapels
      at(b, {0, 0.12f, 0.12f}, L().topDark);
      Shapes::addBox(b, {0.06f, 0.3f, 0.03f});
      break;
    case Top::Tunic:  // fringe
      at(b, {0, 0.22f, 0.12f}, L().accent);
      Shapes::addBox(b, {w * 0.9f, 0.05f, 0.03f});
      break;
    case Top::Wrap:  // a broad gold collar
      at(b, {0, 0.26f, 0}, kGold);
      Shapes::addCylinder(b, 0.2f * L().chest, 0.05f, 10);
      break;
    // Reached by Tank and Dress, the tops without a case of their own.
    default: at(b, {0, 0.14f, 0.12f}, L().accent); Shapes::addBox(b, {0.16f, 0.1f, 0.03f});  // print on the front
  }
  // Depends on the headwear, not on the top: a look given a mohawk gets the guitar whatever he
  // wears.
  if (L().headwear == Headwear::Mohawk) {  // a guitar on the back
    at(b, {0.05f, 0.08f, -0.17f}, Color::rgb255(200, 30, 40));
    Shapes::addRoundedBox(b, {0.26f, 0.22f, 0.06f}, 0.04f, 1);
    at(b, {0.05f, 0.32f, -0.17f}, kDark);
    Shapes::addBox(b, {0.05f, 0.34f, 0.04f});
  }
}

// Positions grow with the head scale so that the pieces stay on the surface of a larger or smaller
// head, while many sizes are fixed. At a scale of 1.08 the jackal's ears move up from 0.42 to
// about 0.454 but remain 0.18 tall. Headwear::None adds nothing.
void hair(MeshBuilder& b) {
  const float s = L().head;
  switch (L().headwear) {
    case Headwear::Ponytail:
      at(b, {0, 0.25f * s, -0.17f * s}, L().hair);
      Shapes::addCapsule(b, 0.06f, 0.22f, 6);
      at(b, {0, 0.31f * s, 0.02f}, L().accent);
      Shapes::addRoundedBox(b, {0.28f * s, 0.06f, 0.28f * s}, 0.02f, 1);  // headband
      break;
    case Headwear::Feather:
      for (float x : {-0.13f, 0.13f}) {  // two braids
        at(b, {x * s, 0.1f * s, -0.04f}, L().hair);
        Shapes::addCapsule(b, 0.035f, 0.24f, 6);
      }
      at(b, {0.04f, 0.42f * s, -0.12f * s}, L().accent);
      Shapes::addBox(b, {0.04f, 0.2f, 0.02f});
      break;
    case Headwear::Headband:
      at(b, {0, 0.27f * s, 0}, Color::rgb255(230, 40, 50));
      Shapes::addBox(b, {0.28f * s, 0.05f, 0.28f * s});
      at(b, {0.05f, 0.25f * s, -0.17f * s}, Color::rgb255(230, 40, 50));
      Shapes::addBox(b, {0.04f, 0.12f, 0.02f});  // the knot's tails
      break;
    case Headwear::JackalMask:
      at(b, {0, 0.2f * s, 0.13f * s}, L().hair);
      Shapes::addRoundedBox(b, {0.12f, 0.1f, 0.14f}, 0.03f, 1);  // snout
      for (float x : {-0.08f, 0.08f}) {
        at(b, {x * s, 0.42f * s, -0.02f}, L().hair);
        Shapes::addBox(b, {0.06f, 0.18f, 0.05f});  // tall ears
        // Set just proud of the ear: the ear's front face lies at -0.02 + 0.025 = 0.005, this
        // one's at 0.004 + 0.005 = 0.009.
        at(b, {x * s, 0.42f * s, 0.004f}, kGold);
        Shapes::addBox(b, {0.03f, 0.12f, 0.01f});
      }
      break;
    case Headwear::Mohawk:
      at(b, {0, 0.36f * s, -0.01f}, L().accent);
      Shapes::addBox(b, {0.06f, 0.14f, 0.26f * s});
      break;
    case Headwear::Puffs:
      for (float x : {-0.12f, 0.12f}) {
        at(b, {x * s, 0.36f * s, -0.02f}, L().hair);
        Shapes::addSphere(b, 0.08f, 8);
      }
      break;
    default: break;
  }
}

void head(MeshBuilder& b) {
  const float s = L().head;
  at(b, {0, 0.04f, 0}, L().skin);
  Shapes::addCylinder(b, 0.06f, 0.1f, 6);
  // With the jackal mask the whole head takes the hair colour and the eyes below turn gold; the
  // neck above keeps the skin colour.
  at(b, {0, 0.19f * s, 0.01f}, L().headwear == Headwear::JackalMask ? L().hair : L().skin);
  Shapes::addRoundedBox(b, {0.25f * s, 0.27f * s, 0.26f * s}, 0.06f, 1);
  at(b, {0, 0.24f * s, -0.04f}, L().hair);
  Shapes::addRoundedBox(b, {0.27f * s, 0.16f * s, 0.22f * s}, 0.05f, 1);
  for (float x : {-0.06f, 0.06f}) {
    at(b, {x * s, 0.2f * s, 0.14f * s}, L().headwear == Headwear::JackalMask ? kGold : kDark);
    Shapes::addBox(b, {0.04f, 0.05f, 0.02f});
  }
  hair(b);
}

void upperArm(MeshBuilder& b) {
  at(b, {0, -0.13f, 0}, bareArms() ? L().skin : L().top);
  // The limbs factor changes only the thickness. The length stays fixed because the looks share
  // one skeleton, whose joints do not move with the proportions.
  Shapes::addCapsule(b, 0.065f * L().limbs, 0.32f, 8);
}

void lowerArm(MeshBuilder& b) {
  // Only Gi and Jacket have long sleeves. Hoodie and Tunic cover the upper arm alone, so their
  // sleeves end at the elbow.
  at(b, {0, -0.12f, 0}, L().topKind == Top::Gi || L().topKind == Top::Jacket ? L().top : L().skin);
  Shapes::addCapsule(b, 0.055f * L().limbs, 0.28f, 8);
  if (L().topKind == Top::Wrap) {
    at(b, {0, -0.2f, 0}, kGold);
    Shapes::addCylinder(b, 0.065f * L().limbs, 0.05f, 8);  // bracelet
  }
}

void hand(MeshBuilder& b) {
  at(b, {0, -0.05f, 0.01f}, L().skin);
  Shapes::addRoundedBox(b, {0.08f, 0.11f, 0.07f}, 0.02f, 1);
}

void upperLeg(MeshBuilder& b) {
  at(b, {0, -0.2f, 0}, L().topKind == Top::Dress ? L().skin : L().legs);
  Shapes::addCapsule(b, 0.085f * L().limbs, 0.48f, 8);
}

void lowerLeg(MeshBuilder& b) {
  // Wrap bares the lower leg but not the upper, so its cloth ends at the knee; Dress bares both.
  at(b, {0, -0.19f, 0}, L().topKind == Top::Dress || L().topKind == Top::Wrap ? L().skin : L().legs);
  Shapes::addCapsule(b, 0.075f * L().limbs, 0.44f, 8);
}

void foot(MeshBuilder& b) {
  at(b, {0, -0.025f, 0.05f}, L().shoe);
  Shapes::addRoundedBox(b, {0.13f, 0.1f, 0.28f}, 0.03f, 1);
  at(b, {0, -0.065f, 0.05f}, L().sole);
  // Larger than the shoe by 0.01 in width and length, which leaves a thin rim of the sole colour
  // visible.
  Shapes::addBox(b, {0.14f, 0.03f, 0.29f});
}

// The order must follow the fields of FigureRecipe. hair() has no slot because it is not a bone's
// part: head() calls it, so it ends up in the Head mesh.
const FigureRecipe kRecipe{hips, spine, chest, head, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot};
}  // namespace

std::shared_ptr<engine::Mesh> HeroLookParts::For(const HeroLook& look, const std::string& bone) {
  // Has to come before the FigureParts call, whose part functions read the look through this
  // pointer.
  building = &look;
  // The look's name is the cache key. Two looks with the same name would share the meshes built
  // first, and changing a look's colours or proportions after a bone is built does not alter that
  // bone's mesh.
  auto mesh = FigureParts::For(look.name, kRecipe, bone);
  building = nullptr;
  return mesh;
}
