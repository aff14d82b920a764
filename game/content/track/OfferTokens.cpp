/*
 * Fills the two token lists with templates, each a root object with its mesh on a child. Mission
 * tokens reuse the item models and add a shared ring; letter tokens get a mesh built from a bit
 * pattern. List positions carry meaning: a mission's index is its TypeItems value and a letter's
 * is its place in the alphabet.
 */
#include "game/content/track/OfferTokens.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/BuildKit.h"
#include "game/content/track/ItemModels.h"
#include "game/content/track/ModelKit.h"
#include "game/content/track/TrackMaterials.h"
#include "game/state/ListResourcesGame.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kRing = Color::rgb255(40, 150, 255);
const Color kLetter = Color::rgb255(255, 214, 40);
const Color kLetterEdge = Color::rgb255(30, 60, 120);

// 5 x 7 capitals, top row first, bit 4 the leftmost column.
constexpr std::array<std::array<unsigned char, 7>, 26> kGlyphs = {{
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
}};

// The renderer sits on a child, which leaves the root free to take further parts, such as the ring
// Fill adds.
GameObject* Template(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
                     const std::shared_ptr<engine::Material>& material) {
  GameObject* root = GameObject::createTemplate(name);
  GameObject* shape = buildkit::Child("Mesh", &root->transform());
  shape->addComponent<engine::MeshRenderer>(mesh, material);
  return root;
}

std::shared_ptr<engine::Mesh> Ring() {
  // Built on the first call and then shared by all mission tokens, also when Fill runs again.
  static const auto mesh = [] {
    engine::MeshBuilder b;
    ModelKit m(b);
    for (int i = 0; i < 12; ++i) {
      const float a = 6.2832f * static_cast<float>(i) / 12;
      // Each box is turned by its own angle, converted to degrees, so it faces the centre: box 3
      // sits at (0, 0.85), turned by 90. Boxes are narrower than their spacing, which leaves gaps
      // in the ring.
      m.Box({0.85f * std::cos(a), 0.85f * std::sin(a), 0}, {0.3f, 0.3f, 0.12f}, kRing, {0, 0, a * 57.2958f});
    }
    return b.build("MissionRing");
  }();
  return mesh;
}

// The index must be 0 to 25, as it picks the glyph row set directly.
std::shared_ptr<engine::Mesh> Letter(int index) {
  engine::MeshBuilder b;
  ModelKit m(b);
  constexpr float cell = 0.22f;
  const auto& rows = kGlyphs[static_cast<std::size_t>(index)];
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col)
      if (rows[static_cast<std::size_t>(row)] & (0x10 >> col))
        m.Box({(col - 2) * cell, (3 - row) * cell, 0}, {cell, cell, 0.25f}, kLetter);
  // The plate leaves half a cell of margin around the grid. It starts at z 0.13, just beyond the
  // cells' face at 0.125, so the surfaces don't coincide.
  m.Box({0, 0, 0.16f}, {6 * cell, 8 * cell, 0.06f}, kLetterEdge);
  return b.build(std::string("Letter") + static_cast<char>('A' + index));
}

}  // namespace

void OfferTokens::Fill(ListResourcesGame& r) {
  // Emptying both lists first lets a second call replace the entries instead of shifting their
  // indices.
  r.listMissions.clear();
  for (int kind = 0; kind < missionKinds; ++kind) {
    const auto type = static_cast<TypeItems>(kind);
    GameObject* token =
        Template("Mission" + std::to_string(kind),
                 type == TypeItems::coin ? ItemModels::Coin() : ItemModels::Body(type), TrackMaterials::Painted());
    buildkit::Child("Ring", &token->transform())->addComponent<engine::MeshRenderer>(Ring(), TrackMaterials::Glowing());
    r.listMissions.push_back({nullptr, token});
  }
  r.listChallenge.clear();
  for (int i = 0; i < 26; ++i)
    r.listChallenge.push_back(
        {std::string(1, static_cast<char>('A' + i)),
         Template(std::string("Letter") + static_cast<char>('A' + i), Letter(i), TrackMaterials::Painted())});
}
