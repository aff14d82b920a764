/*
 * Hands the hero a list of items named in the settings, one after another during play.
 * InstallFromSettings() parses the names and puts the component on an object that outlives scene
 * loads. frame() adds up the time played and calls Give() when an item is due. Give() builds a
 * real item object and passes it straight to the hero's trigger handler.
 */
#include "app/DemoItem.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/ItemModels.h"
#include "game/content/track/TrackJson.h"
#include "game/content/track/TrackMaterials.h"
#include "game/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/ItemInformation.h"

void DemoItem::InstallFromSettings() {
  if (!engine::Settings::isDefined("demoItem")) return;
  std::vector<TypeItems> kinds;
  std::stringstream names(engine::Settings::getString("demoItem"));
  // Splits at commas and trims nothing, so in "magnet, sneaker" the second name is looked up with
  // its leading space.
  for (std::string name; std::getline(names, name, ',');) {
    TypeItems kind = TypeItems::coin;
    if (TrackJson::ParseItem(name, kind))
      kinds.push_back(kind);
    else
      engine::log("demoItem: no item kind named '", name, "'; it is left out");
  }
  // With no known name left no object is made, so an installed demo has at least one kind.
  if (kinds.empty()) return;
  engine::GameObject* o = engine::GameObject::create("DemoItem");
  engine::DontDestroyOnLoad(o);
  auto* demo = o->addComponent<DemoItem>();
  demo->kinds = kinds;
  if (engine::Settings::isDefined("demoItemAt")) demo->after = engine::Settings::getFloat("demoItemAt");
}

void DemoItem::frame() {
  // `played_` grows only past this test, so time in the menu, in a pause or in the tutorial does
  // not count.
  if (given_ >= kinds.size() || Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  played_ += engine::Time::deltaTime();
  // Items fall due one second apart: with `after` at 2, three kinds come at 2, 3 and 4 seconds of
  // play.
  if (played_ < after + static_cast<float>(given_)) return;
  // The index moves on even when Give() finds no hero, so a kind is not tried twice.
  Give(kinds[given_++]);
}

void DemoItem::Give(TypeItems kind) {
  auto* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  if (!hero) return;
  // The item as the track would place it, where the hero stands.
  engine::GameObject* item = engine::GameObject::create("DemoPickUp");
  item->transform().setPosition(hero->transform().position() + glm::vec3(0, 0.3f, 0));
  auto* info = item->addComponent<ItemInformation>();
  info->typeItem = kind;
  item->addComponent<engine::BoxCollider>(glm::vec3(1.6f, 1.8f, 1.6f), glm::vec3(0), true);
  engine::GameObject* mesh = engine::GameObject::create("Mesh", &item->transform());
  mesh->addComponent<engine::MeshRenderer>(ItemModels::Body(kind), TrackMaterials::Painted());
  engine::log("demoItem: the hero picks up item kind ", static_cast<int>(kind));
  hero->triggerBegin(*info);
  engine::Destroy(item, 5);
}
