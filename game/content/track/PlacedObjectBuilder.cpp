/*
 * Turns placed level data into game objects under a segment. Place sends tunnels to their own
 * builder, leaves sinking floor alone and passes the rest to Make, which picks the container and
 * builds by type. Make then calls LinkOther, which calls Make again for a stand-by, so a chain is
 * built from the display object down. Visible meshes, colliders and the components describing them
 * usually sit on separate objects. Lane spacing and the coin arc repeat LaneStrip's arithmetic and
 * must change together with it.
 */
#include "game/content/track/PlacedObjectBuilder.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/track/BarrierModels.h"
#include "game/content/track/BuildKit.h"
#include "game/content/track/ItemModels.h"
#include "game/content/track/ModelKit.h"
#include "game/content/track/TrackJson.h"
#include "game/content/track/TrackMaterials.h"
#include "game/content/track/TrackSounds.h"
#include "game/effects/ChangeLightFence.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainInformation.h"

using engine::GameObject;
using engine::Transform;

namespace {

using buildkit::Child;
using buildkit::Layer;

// A missing mesh adds no renderer, so callers can pass on an optional part without testing it.
void Draw(GameObject& o, const std::shared_ptr<engine::Mesh>& mesh, const std::shared_ptr<engine::Material>& material) {
  if (mesh) o.addComponent<engine::MeshRenderer>(mesh, material);
}

std::shared_ptr<engine::Material> Lamp(engine::Color c) {
  // Colours a copy, so other objects drawn with the glowing material keep their look.
  auto m = std::make_shared<engine::Material>(*TrackMaterials::Glowing());
  m->setColor(c);
  return m;
}

// The lamps on a fence's posts change like a signal, each fence on its own clock.
void SignalLamps(GameObject& glow) {
  // Shared by all fences. A fence changes colour by being given another of these materials;
  // recolouring one would show on every fence using it.
  static const auto red = Lamp(engine::Color::rgb255(255, 60, 40));
  static const auto green = Lamp(engine::Color::rgb255(60, 255, 90));
  static const auto yellow = Lamp(engine::Color::rgb255(255, 200, 40));
  auto* lamps = glow.addComponent<ChangeLightFence>();
  lamps->lightRed = red;
  lamps->lightGreen = green;
  lamps->lightYellow = yellow;
  // Finds a renderer only if the glow mesh was drawn first, as Barrier does.
  lamps->myMesh = glow.getComponent<engine::MeshRenderer>();
  if (lamps->myMesh) lamps->myMesh->material = red;
}

float LaneX(int lane) { return static_cast<float>(lane) * 5.f; }

}  // namespace

void PlacedObjectBuilder::Place(const PlacedObject& object) {
  if (object.type == PlacedType::tunnel) {
    Tunnel(object);
    return;
  }
  if (object.type == PlacedType::sink) return;  // the deck builder lays these
  Make(object, false);
}

// Display objects and stand-bys go to separate containers, chosen by standBy. Returns null when
// nothing was made or when the object, like a gate, takes no roll and no stand-by.
GameObject* PlacedObjectBuilder::Make(const PlacedObject& object, bool standBy) {
  GameObject* made = nullptr;
  switch (object.type) {
    case PlacedType::barrier:
      // A barrier kind the track doesn't know makes nothing, and its stand-by isn't built either.
      if (const BarrierKind* kind = track_.Barrier(object.kind))
        made = Barrier(object, *kind, &(standBy ? segment_.containInsteads : segment_.containDisplays)->transform());
      break;
    case PlacedType::coins:
      made = Coins(object, &(standBy ? segment_.coinInsteads : segment_.coinDisplays)->transform());
      break;
    case PlacedType::item:
      made = Item(object, &(standBy ? segment_.containInsteads : segment_.containDisplays)->transform());
      break;
    case PlacedType::gate: Gate(object, &segment_.containDisplays->transform()); break;
    // Place has already taken out tunnels and floor pieces, so only a stand-by can arrive here.
    default:
      engine::log("Track data: ", segment_.codeTerrain, ": a tunnel or floor piece cannot stand in for another object");
      break;
  }
  if (made) LinkOther(*made, object);
  return made;
}

void PlacedObjectBuilder::LinkOther(GameObject& display, const PlacedObject& object) {
  const int percent = object.type == PlacedType::coins ? 100 : object.percent;
  // A barrier carries its percentage on the controller, an item on its information; whichever
  // component is present gets it.
  if (auto* b = display.getComponent<BarrierController>()) b->percentShow = percent;
  if (auto* i = display.getComponent<ItemInformation>()) i->percentShow = percent;
  if (!object.other) return;
  // Recurses through Make until an object names no other, so a chain must end and not lead back to
  // itself.
  GameObject* other = Make(*object.other, true);
  if (!other) return;
  if (auto* b = display.getComponent<BarrierController>()) b->objectOther = other;
  if (auto* i = display.getComponent<ItemInformation>()) i->objectOther = other;
}

GameObject* PlacedObjectBuilder::Barrier(const PlacedObject& object, const BarrierKind& kind, Transform* parent) {
  // The data gives the near end, while the root stands at the middle of the length: z 10 with
  // length 4 puts it at 12. Body and collider are then centred on it.
  GameObject* root = Child(kind.name.c_str(), parent, {LaneX(object.lane), 0, object.z + kind.size.z / 2});
  root->setLayer(Layer("KVR-Barrier"));
  auto* controller = root->addComponent<BarrierController>();
  controller->lengthBarrier = kind.size.z;
  controller->speedMove = kind.speedMove;
  controller->farMoreHide = kind.farMoreHide;
  Collider(*root, kind);
  const BarrierLook look = BarrierModels::Make(kind, theme_);
  Draw(*Child("Body", &root->transform()), look.body, TrackMaterials::Painted());
  if (look.glow) {
    GameObject* glow = Child("Glow", &root->transform());
    Draw(*glow, look.glow, TrackMaterials::Glowing());
    // Must follow the drawing of the glow, whose renderer the lamps take over.
    if (kind.model == "hurdle") SignalLamps(*glow);
  }
  if (kind.horn) {
    controller->audioHorn = TrackSounds::TramBell();
    // Headlights are made only for kinds with a horn; for others the model's lights are left out.
    if (look.lights) {
      GameObject* lights = Child("Lights", &root->transform());
      Draw(*lights, look.lights, TrackMaterials::Glowing());
      controller->listLights = lights;
    }
  }
  return root;
}

// The box and its description go on a child, so a ramp can be tilted without tilting the body.
// parentBarrier leads from what was hit back to the root with the controller.
void PlacedObjectBuilder::Collider(GameObject& root, const BarrierKind& kind) {
  GameObject* box = Child("Collider", &root.transform());
  box->setLayer(Layer("KVR-Barrier"));
  if (kind.pass == PassMode::ramp) {
    // A slab whose top runs from the near end on the ground up to the far end.
    const float rise = kind.size.y, run = kind.size.z, thick = 1;
    const float angle = std::atan2(rise, run);
    const glm::vec3 topMiddle{0, rise / 2, 0};
    // Steps from the middle of the slope half a thickness down along its normal, so the slab's top
    // and not its centre lies on the slope. With rise 3 and run 4 the slab is 5 long and its
    // centre lands at (0, 1.1, 0.3).
    box->transform().setLocalPosition(topMiddle - thick / 2 * glm::vec3(0, std::cos(angle), -std::sin(angle)));
    box->transform().setLocalScale({kind.size.x, thick, std::hypot(rise, run)});
    box->transform().setLocalEulerAngles({-glm::degrees(angle), 0, 0});
  } else {
    // The kind's bottom is the gap beneath: bottom 1 and height 2 put the centre at 2, leaving the
    // space below free for a roll.
    box->transform().setLocalPosition({0, kind.bottom + kind.size.y / 2, 0});
    box->transform().setLocalScale(kind.size);
  }
  box->addComponent<engine::BoxCollider>();
  auto* info = box->addComponent<BarrierInformation>();
  info->typeBarrier = kind.typeBarrier;
  info->typeFalling = kind.typeFalling;
  info->supportSkis = kind.supportSkis;
  info->parentBarrier = &root;
}

GameObject* PlacedObjectBuilder::Coins(const PlacedObject& object, Transform* parent) {
  if (object.percent != 100)
    engine::log("Track data: ", segment_.codeTerrain,
                ": coins take no \"percent\" of their own; give them as an \"other\"");
  GameObject* group = Child("Coins", parent);
  for (int c = 0; c < object.count; ++c) {
    float y = object.height;
    if (object.kind == "arc" && object.count > 1) {
      // The same curve as LaneStrip::CheckCoins, which tests these positions against obstacles; if
      // they differ, its reports no longer match the coins laid here.
      const float t = static_cast<float>(c) / static_cast<float>(object.count - 1);
      y += object.peak * 4 * t * (1 - t);
    }
    GameObject* coin = Child("Coin", &group->transform(), {LaneX(object.lane), y, object.z + c * object.spacing});
    coin->addComponent<ItemInformation>()->typeItem = TypeItems::coin;
    coin->addComponent<engine::BoxCollider>(glm::vec3(1.2f, 1.2f, 0.8f), glm::vec3(0), true);
    Draw(*Child("Mesh", &coin->transform()), ItemModels::Coin(), TrackMaterials::Painted());
  }
  return group;
}

GameObject* PlacedObjectBuilder::Item(const PlacedObject& object, Transform* parent) {
  // Coin is the starting value and stays if ParseItem sets no other.
  TypeItems type = TypeItems::coin;
  TrackJson::ParseItem(object.kind, type);
  // Items float 0.3 above the given height, unlike coins, which use it as it is.
  GameObject* root = Child(object.kind.c_str(), parent, {LaneX(object.lane), object.height + 0.3f, object.z});
  root->addComponent<ItemInformation>()->typeItem = type;
  root->addComponent<engine::BoxCollider>(glm::vec3(1.6f, 1.8f, 1.6f), glm::vec3(0), true);
  Draw(*Child("Mesh", &root->transform()), ItemModels::Body(type), TrackMaterials::Painted());
  Draw(*Child("Halo", &root->transform()), ItemModels::Glow(type), TrackMaterials::Glowing());
  return root;
}

void PlacedObjectBuilder::Marker(TypeItems type, float z, Transform* parent) {
  // Centred at height 3 with a box 6 high and 16 wide, it reaches from the ground up and across
  // all three lanes, so the hero can't pass beside it.
  GameObject* marker = Child(type == TypeItems::startTunner ? "TunnelStart" : "TunnelEnd", parent, {0, 3, z});
  marker->addComponent<ItemInformation>()->typeItem = type;
  marker->addComponent<engine::BoxCollider>(glm::vec3(16, 6, 0.6f), glm::vec3(0), true);
}

void PlacedObjectBuilder::Tunnel(const PlacedObject& object) {
  // The mesh is built around the tunnel's middle: z -10 with length 20 centres it at 0, with its
  // markers at -10 and 10.
  const float len = object.length, zc = object.z + len / 2;
  Transform* root = &segment_.gameObject().transform();
  GameObject* tunnel = Child("Tunnel", root, {0, 0, zc});
  engine::MeshBuilder b;
  ModelKit m(b);
  const ThemeLook& l = theme_.look;
  for (int side : {-1, 1}) {
    m.Block({side * 9.6f, 0, 0}, {2.2f, 9, len}, l.sideWall);
    // Windows start 2 in from the near end and repeat every 6, so a length of 20 gets three a
    // side, at -8, -2 and 4. They stand on the wall's inner face at 8.5.
    for (float z = -len / 2 + 2; z < len / 2; z += 6) m.Box({side * 8.45f, 4, z}, {0.1f, 1.2f, 2.4f}, l.window);
  }
  m.Box({0, 9.6f, 0}, {21.4f, 1.2f, len}, l.sideWall);
  for (float z : {-len / 2, len / 2}) {
    m.Box({0, 9.2f, z}, {21.6f, 1.6f, 0.8f}, l.roof);
    for (int side : {-1, 1}) m.Box({side * 9.6f, 4.5f, z}, {2.6f, 9, 0.8f}, l.roof);
  }
  Draw(*tunnel, b.build(segment_.codeTerrain + "/tunnel"), TrackMaterials::Painted());
  engine::MeshBuilder g;
  ModelKit lamps(g);
  // The lamps' upper faces touch the underside of the roof slab at height 9.
  for (float z = -len / 2 + 3; z < len / 2; z += 6) lamps.Box({0, 8.95f, z}, {6, 0.1f, 0.6f}, l.propLight);
  Draw(*Child("Lamps", &tunnel->transform()), g.build(segment_.codeTerrain + "/tunnelLamps"),
       TrackMaterials::Glowing());
  // The overhead check looks straight up: a ceiling far above any flight
  // tells it the hero is under a roof without getting in a flight's way.
  GameObject* ceiling = Child("Ceiling", &tunnel->transform(), {0, 40, 0});
  ceiling->setLayer(Layer("KVR-Terrain"));
  ceiling->transform().setLocalScale({18, 1, len});
  ceiling->addComponent<engine::BoxCollider>();
  // The markers go under the display container, not under the tunnel, so they take segment
  // positions and not ones measured from the tunnel's middle.
  Marker(TypeItems::startTunner, object.z, &segment_.containDisplays->transform());
  Marker(TypeItems::endTunner, object.z + len, &segment_.containDisplays->transform());
}

void PlacedObjectBuilder::Gate(const PlacedObject& object, Transform* parent) {
  engine::MeshBuilder b;
  ModelKit m(b);
  const ThemeLook& l = theme_.look;
  for (int side : {-1, 1}) m.Block({side * 9.4f, 0, 0}, {1.4f, 10, 1.4f}, l.trim);
  m.Box({0, 10.3f, 0}, {20.2f, 1.4f, 1.4f}, l.roof);
  m.Box({0, 11.5f, 0}, {8, 1.2f, 0.6f}, l.vehicleStripe);
  // The arch belongs to the segment itself, while the box that detects the hero goes under the
  // given container as a separate object at the same z.
  GameObject* arch = Child("GateArch", &segment_.gameObject().transform(), {0, 0, object.z});
  Draw(*arch, b.build(segment_.codeTerrain + "/gate"), TrackMaterials::Painted());
  engine::MeshBuilder g;
  ModelKit glow(g);
  // Nine lamps from x -8 to 8, set at the beam's lower edge and just in front of its near face at
  // z -0.7, so they show to a hero running up.
  for (int i = 0; i < 9; ++i) glow.Sphere({-8 + 2.f * i, 9.45f, -0.75f}, 0.2f, l.propLight, 5);
  Draw(*Child("GateLights", &arch->transform()), g.build(segment_.codeTerrain + "/gateLights"),
       TrackMaterials::Glowing());
  GameObject* gate = Child("Gate", parent, {0, 3, object.z});
  auto* item = gate->addComponent<ItemInformation>();
  item->typeItem = TypeItems::nextGate;
  gate->addComponent<engine::BoxCollider>(glm::vec3(16, 6, 0.6f), glm::vec3(0), true);
  // The camera lifts and draws back to show the arch, the hero still in the foot of the view.
  item->pointFllow = Child("CameraPoint", &gate->transform(), {0, 2, -6});
}
