/*
 * Assembles a segment template: a root object with its record and containers, then ground, side
 * walls, scenery and placed objects. Colliders are boxes separate from the drawn meshes, which are
 * gathered in builders and turned into renderers by Draw. For the viaduct, Deck replaces the plain
 * ground with rows of tiles, so that single lanes can be sinking tiles of their own. The
 * containers are filled in on the record before PlacedObjectBuilder is handed it.
 */
#include "game/content/track/SegmentBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/BuildKit.h"
#include "game/content/track/ModelKit.h"
#include "game/content/track/Palette.h"
#include "game/content/track/PlacedObjectBuilder.h"
#include "game/content/track/SceneryBuilder.h"
#include "game/content/track/TrackMaterials.h"
#include "game/track/BarrierInformation.h"
#include "game/track/BonusRoadDown.h"
#include "game/track/TerrainInformation.h"

using engine::GameObject;
using engine::Transform;

namespace {

using buildkit::Child;
using buildkit::Layer;

// The size is put into the scale, so anything parented to the box would be stretched too. SinkTile
// therefore hangs its mesh beside the collider, not under it.
GameObject* SolidBox(const char* name, Transform* parent, glm::vec3 centre, glm::vec3 size, const char* layer) {
  GameObject* o = Child(name, parent, centre);
  o->setLayer(Layer(layer));
  o->transform().setLocalScale(size);
  o->addComponent<engine::BoxCollider>();
  return o;
}

void Draw(GameObject& o, const engine::MeshBuilder& b, const std::string& name,
          const std::shared_ptr<engine::Material>& material) {
  // An empty builder gets no renderer, though its object still exists.
  if (b.vertexCount() > 0) o.addComponent<engine::MeshRenderer>(b.build(name), material);
}

void SideWalls(Transform* root, float length, bool ride) {
  for (int side : {-1, 1}) {
    GameObject* wall =
        SolidBox(side < 0 ? "WallLeft" : "WallRight", root, {side * 8.6f, 3, 0}, {1, 6, length}, "KVR-Barrier");
    auto* info = wall->addComponent<BarrierInformation>();
    info->neverDestroy = true;
    info->isWallLeft = side < 0;
    info->isWallRight = side > 0;
    info->supportSkis = ride;
  }
}

// A lane sinks in a row when the object's stretch, from z to z + length, contains the row's
// centre. A sink at -8 with length 5 covers -8 to -3, so it takes the row starting at -10 (centre
// -7.5) and not the one at -5 (centre -2.5).
bool SinksAt(const SegmentData& s, int lane, float z0) {
  for (const PlacedObject& o : s.objects)
    if (o.type == PlacedType::sink && o.lane == lane && o.z < z0 + 2.5f && o.z + o.length > z0 + 2.5f) return true;
  return false;
}

void SinkTile(Transform* root, const ThemeLook& look, int lane, float zc, const std::string& code) {
  GameObject* tile = Child("SinkTile", root, {lane * 5.f, 0, zc});
  GameObject* top = SolidBox("Top", &tile->transform(), {0, -0.5f, 0}, {4.9f, 1, 4.9f}, "KVR-Terrain");
  // Collider and mesh share this parent, so moving it takes both along.
  top->addComponent<BonusRoadDown>()->parentTran = &tile->transform();
  engine::MeshBuilder b;
  ModelKit m(b);
  // Redder than the gold around it and cracked: the tiles that give way.
  const engine::Color face = Palette::Mix(look.ground, look.barrierB, 0.35f);
  m.Box({0, -0.5f, 0}, {4.8f, 1, 4.8f}, Palette::Shade(face, 0.8f));
  m.Box({0, 0.01f, 0}, {4.3f, 0.04f, 4.3f}, face);
  m.Box({0, 0.02f, 0}, {0.12f, 0.04f, 4.2f}, Palette::Shade(look.ground, 0.6f), {0, 30, 0});
  m.Box({0.8f, 0.02f, 0.5f}, {0.1f, 0.04f, 2.4f}, Palette::Shade(look.ground, 0.6f), {0, -50, 0});
  Draw(*Child("Mesh", &tile->transform()), b, code + "/sink", TrackMaterials::Painted());
}

// One golden tile's face: a raised plate inside a darker bevel, with a
// brighter inlay, so rows of them read as a paved gold road.
void GoldTile(ModelKit& m, glm::vec2 at, float width, engine::Color tone) {
  m.Box({at.x, 0.02f, at.y}, {width - 0.7f, 0.04f, 4.2f}, tone);
  // Its top at 0.055 clears the plate's 0.04, so the two faces do not flicker.
  m.Box({at.x, 0.045f, at.y}, {width - 2.6f, 0.02f, 2.2f},
        Palette::Mix(tone, engine::Color::rgb255(255, 232, 150), 0.3f));
}

// The bonus road's deck: rows of tiles, some lanes of a row sinking away.
void Deck(Transform* root, const SegmentData& s, const ThemeLook& look) {
  engine::MeshBuilder b;
  ModelKit m(b);
  const float half = s.length / 2;
  // The 0.1 margin keeps rounding in the sum from starting an extra row at the far end; a length
  // of 40 gives eight rows.
  for (float z0 = -half; z0 < half - 0.1f; z0 += 5) {
    const float zc = z0 + 2.5f;
    bool split = false;
    for (int lane = -1; lane <= 1; ++lane) split |= SinksAt(s, lane, z0);
    const engine::Color tone = static_cast<int>((z0 + half) / 5) % 2 ? look.ground : look.groundStripe;
    if (!split) {
      // An unbroken row takes one collider across all three lanes.
      SolidBox("Deck", root, {0, -0.5f, zc}, {16.6f, 1, 5}, "KVR-Terrain");
      m.Box({0, -0.5f, zc}, {16.4f, 1, 4.85f}, Palette::Shade(tone, 0.82f));
      for (int lane = -1; lane <= 1; ++lane) GoldTile(m, {lane * 5.f + lane * 0.4f, zc}, lane == 0 ? 5 : 5.8f, tone);
      continue;
    }
    for (int lane = -1; lane <= 1; ++lane) {
      if (SinksAt(s, lane, z0)) {
        SinkTile(root, look, lane, zc, s.code);
        continue;
      }
      // Outer lanes are 5.8 wide and moved 0.4 outward: the right one covers 2.5 to 8.3, so the
      // three add up to the 16.6 of a whole row.
      const float w = lane == 0 ? 5 : 5.8f;
      const float x = lane * 5.f + (lane == 0 ? 0 : lane * 0.4f);
      SolidBox("Deck", root, {x, -0.5f, zc}, {w, 1, 5}, "KVR-Terrain");
      m.Box({x, -0.5f, zc}, {w - 0.15f, 1, 4.85f}, Palette::Shade(tone, 0.82f));
      GoldTile(m, {x, zc}, w, tone);
    }
  }
  Draw(*Child("DeckMesh", root), b, s.code + "/deck", TrackMaterials::Painted());
}

void Scenery(GameObject* root, TerrainInformation& info, const ThemeData& theme, const SegmentData& s) {
  SceneryParts parts;
  SceneryBuilder::Build(s, theme, parts);
  Transform* t = &root->transform();
  Draw(*Child("Scenery", t), parts.body, s.code + "/scenery", TrackMaterials::Painted());
  Draw(*Child("SceneryGlow", t), parts.glow, s.code + "/sceneryGlow", TrackMaterials::Glowing());
  Draw(*Child("Water", t), parts.water, s.code + "/water", TrackMaterials::Water());
  // Kept under one object and put on the record, so the finer scenery can be switched without
  // touching the rest.
  GameObject* detail = Child("Detail", t);
  Draw(*Child("DetailBody", &detail->transform()), parts.detail, s.code + "/detail", TrackMaterials::Painted());
  Draw(*Child("DetailGlow", &detail->transform()), parts.detailGlow, s.code + "/detailGlow", TrackMaterials::Glowing());
  info.objectTwoSide = detail;
}

}  // namespace

GameObject* SegmentBuilder::Build(const TrackData& track, const ThemeData& theme, const SegmentData& s) {
  GameObject* root = GameObject::createTemplate(s.code);
  auto* info = root->addComponent<TerrainInformation>();
  info->codeTerrain = s.code;
  info->lengthTerrain = s.length;
  info->listTerrainRan = s.alternatives;
  info->percentRan = s.percentRan;
  info->supportMenu = s.supportMenu;
  Transform* t = &root->transform();
  info->containDisplays = Child("Displays", t);
  info->containInsteads = Child("Insteads", t);
  info->coinDisplays = Child("CoinDisplays", t);
  info->coinInsteads = Child("CoinInsteads", t);
  // The same name makes SceneryBuilder leave out its road, so the two tests must stay in step.
  if (s.scenery == "viaduct")
    Deck(t, s, theme.look);
  else
    SolidBox("Ground", t, {0, -0.5f, 0}, {16.6f, 1, s.length}, "KVR-Terrain");
  SideWalls(t, s.length, s.scenery == "quay" || s.scenery == "yard");
  Scenery(root, *info, theme, s);
  PlacedObjectBuilder objects(track, theme, *info);
  for (const PlacedObject& o : s.objects) objects.Place(o);
  return root;
}
