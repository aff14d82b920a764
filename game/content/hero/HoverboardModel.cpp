#include "game/content/hero/HoverboardModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/hero/ItemAddHero.h"
#include "game/hero/PlaySparksSkis.h"
#include "game/hero/SkisController.h"

using engine::Color;
using engine::GameObject;

namespace {
const Color kDeck = Color::rgb255(250, 200, 40);
const Color kStripe = Color::rgb255(30, 30, 36);
const Color kNose = Color::rgb255(230, 60, 90);
const Color kPod = Color::rgb255(70, 80, 95);
const Color kGlow = Color::rgb255(90, 230, 255);

constexpr float kLength = 1.5f, kWidth = 0.55f, kThick = 0.07f;

void place(engine::MeshBuilder& b, glm::vec3 at, Color c) {
  b.setTransform(glm::translate(glm::mat4(1), at));
  b.setColor(c);
}

// The deck lies along z (the running direction), its top at y = 0.
std::shared_ptr<engine::Mesh> deckMesh() {
  engine::MeshBuilder b;
  place(b, {0, -kThick / 2, 0}, kDeck);
  engine::Shapes::addRoundedBox(b, {kWidth, kThick, kLength}, 0.03f, 1);
  place(b, {0, 0.002f, 0}, kStripe);
  engine::Shapes::addBox(b, {0.12f, 0.01f, kLength * 0.8f});
  for (float end : {-1.f, 1.f}) {
    place(b, {0, -kThick / 2 + 0.02f, end * (kLength / 2 - 0.02f)}, kNose);
    engine::Shapes::addRoundedBox(b, {kWidth * 0.8f, kThick * 0.9f, 0.12f}, 0.02f, 1);
    // A hover pod under each end, where the glow comes from.
    place(b, {0, -kThick - 0.04f, end * kLength * 0.3f}, kPod);
    engine::Shapes::addCylinder(b, 0.13f, 0.06f, 10);
  }
  return b.build("HoverboardDeck");
}

std::shared_ptr<engine::Material> glowMaterial() {
  auto m = std::make_shared<engine::Material>("HoverboardGlow", engine::Shading::Unlit);
  m->blend = engine::Blend::Additive;
  m->setColor({kGlow.r, kGlow.g, kGlow.b, 0.7f});
  m->setFloat("_Emission", 1);
  return m;
}

engine::ParticleSystem* sparks(const char* name, GameObject& board, float side) {
  GameObject* edge = GameObject::create(name, &board.transform());
  edge->transform().setLocalPosition({side * kWidth / 2, -kThick / 2, -kLength * 0.3f});
  engine::ParticleSettings s;
  s.duration = 0.5f;
  s.burst = 18;
  s.rate = 30;
  s.lifetime = {0.15f, 0.35f};
  s.speed = {3, 6};
  s.size = {0.05f, 0.1f};
  s.endSize = 0.2f;
  s.coneAngle = 50;
  s.gravity = 9;
  s.startColor = Color::rgb255(255, 230, 120);
  s.endColor = {1, 0.5f, 0.1f, 0};
  return edge->addComponent<engine::ParticleSystem>(s);
}
}  // namespace

GameObject* BuildHoverboardTemplate() {
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  const int heroLayer = std::max(0, engine::Layers::nameToLayer("KVR-Hero"));
  GameObject* board = GameObject::createTemplate("Hoverboard001");
  board->setLayer(heroLayer);

  GameObject* deck = GameObject::create("Deck", &board->transform());
  deck->setLayer(heroLayer);
  deck->addComponent<engine::MeshRenderer>(deckMesh(), engine::Material::lit({1, 1, 1, 1}, "Hoverboard"));
  GameObject* glow = GameObject::create("Glow", &board->transform());
  glow->setLayer(heroLayer);
  glow->transform().setLocalPosition({0, -kThick - 0.04f, 0});
  // An oval pool of light under the deck.
  glow->transform().setLocalScale({kWidth * 1.8f, 1, kLength * 1.25f});
  glow->addComponent<engine::MeshRenderer>(engine::Shapes::cylinder(0.5f, 0.005f, 16, kGlow), glowMaterial());

  auto* record = board->addComponent<SkisController>();
  record->idSkis = "001";
  record->costSkis = 0;
  auto* sparkEdges = board->addComponent<PlaySparksSkis>();
  sparkEdges->parLeft = sparks("SparksLeft", *board, -1);
  sparkEdges->parRight = sparks("SparksRight", *board, 1);

  // Max ("N01"): under his feet, which stand 0.95 below his hips at rest.
  auto* placement = board->addComponent<ItemAddHero>();
  placement->setupItem.emplace_back("N01", "Hips", glm::vec3(0, -0.84f, 0.05f), glm::vec3(0), glm::vec3(1));
  built = board;
  return board;
}
