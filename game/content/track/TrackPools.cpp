/*
 * Builds two long-lived objects from the track data: one holds what SegmentBuilder makes of each
 * segment plus the code sequence of each theme, the other holds the high items, their settings and
 * the effects. Each function does its work on the first call and then hands back the same object,
 * so track data passed to a later call is ignored.
 */
#include "game/content/track/TrackPools.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/ItemModels.h"
#include "game/content/track/SegmentBuilder.h"
#include "game/content/track/TrackEffectPools.h"
#include "game/content/track/TrackMaterials.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"

using engine::GameObject;

namespace {

// The item is left inactive, so it stays out of the scene until something switches it on. Its mesh
// sits on a child object, apart from the collider.
GameObject* HighItem(engine::Transform* home, TypeItems type) {
  GameObject* o = GameObject::create(type == TypeItems::coin ? "HighCoin" : "HighItem", home);
  auto* item = o->addComponent<ItemInformation>();
  item->typeItem = type;
  item->heightItem = true;
  o->addComponent<engine::BoxCollider>(glm::vec3(1.4f, 1.4f, 1), glm::vec3(0), true);
  auto mesh = type == TypeItems::coin ? ItemModels::Coin() : ItemModels::Body(type);
  GameObject::create("Mesh", &o->transform())->addComponent<engine::MeshRenderer>(mesh, TrackMaterials::Painted());
  o->setActive(false);
  return o;
}

}  // namespace

GameObject* TrackPools::Terrains(const TrackData& track) {
  static engine::Ref<GameObject> made;
  if (made) return made.get();
  GameObject* object = GameObject::create("PoolTerrains");
  engine::DontDestroyOnLoad(object);
  auto* pool = object->addComponent<CreatePoolTerrains>();
  // Segments of all themes share one flat list, while listSceneTerrain gets one entry per theme in
  // theme order.
  for (const ThemeData& theme : track.themes) {
    for (const SegmentData& s : theme.segments)
      pool->listTypeTerrain.emplace_back(SegmentBuilder::Build(track, theme, s));
    std::vector<std::string> codes = theme.sequence;
    pool->listSceneTerrain.emplace_back(std::move(codes));
  }
  made = object;
  return object;
}

GameObject* TrackPools::Others(const TrackData& track) {
  static engine::Ref<GameObject> made;
  if (made) return made.get();
  GameObject* object = GameObject::create("PoolOthers");
  engine::DontDestroyOnLoad(object);
  auto* generator = object->addComponent<HighItemsController>();
  const HighItemsValues& v = track.highItems;
  generator->heighItems = v.heighItems;
  generator->farMaxItems = v.farMaxItems;
  generator->percentItems = v.percentItems;
  for (int i = 0; i < v.coins; ++i) generator->listCoins.emplace_back(HighItem(&object->transform(), TypeItems::coin));
  // Eight separate objects, two of them magnets.
  for (TypeItems t : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint, TypeItems::key, TypeItems::jetpack,
                      TypeItems::hoverbike, TypeItems::mysteryBox, TypeItems::magnet})
    generator->listItems.emplace_back(HighItem(&object->transform(), t));
  TrackEffectPools::Fill(*generator);
  // Stored last, once the pool is filled, so the early return above hands out a finished object.
  made = object;
  return object;
}
