#include "app/DemoItem.h"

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
  const std::string name = engine::Settings::getString("demoItem");
  if (name.empty()) return;
  TypeItems kind = TypeItems::coin;
  if (!TrackJson::ParseItem(name, kind)) {
    engine::log("demoItem: no item kind named '", name, "'; nothing is handed out");
    return;
  }
  engine::GameObject* o = engine::GameObject::create("DemoItem");
  engine::DontDestroyOnLoad(o);
  auto* demo = o->addComponent<DemoItem>();
  demo->kind = kind;
  if (engine::Settings::isDefined("demoItemAt")) demo->after = engine::Settings::getFloat("demoItemAt");
}

void DemoItem::frame() {
  if (given_ || Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  played_ += engine::Time::deltaTime();
  if (played_ < after || !Modules::mainCharacter) return;
  auto* hero = Modules::mainCharacter->getComponent<HeroController>();
  if (!hero) return;
  given_ = true;
  // The item as the track would place it, where the hero stands.
  engine::GameObject* item = engine::GameObject::create("DemoPickUp");
  item->transform().setPosition(hero->transform().position() + glm::vec3(0, 0.3f, 0));
  auto* info = item->addComponent<ItemInformation>();
  info->typeItem = kind;
  item->addComponent<engine::BoxCollider>(glm::vec3(1.6f, 1.8f, 1.6f), glm::vec3(0), true);
  engine::GameObject* mesh = engine::GameObject::create("Mesh", &item->transform());
  mesh->addComponent<engine::MeshRenderer>(ItemModels::Body(kind), TrackMaterials::Painted());
  engine::log("demoItem: the hero picks up a ", engine::Settings::getString("demoItem"));
  hero->triggerBegin(*info);
  engine::Destroy(item, 5);
}
