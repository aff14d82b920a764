/*
 * Turns a BoardLook into a complete hoverboard template: a single deck mesh shaped by the look, an
 * additive pool of light beneath it and a spark emitter on each edge. The board object also
 * carries the look's code, cost and note, the links to both emitters and the bone it is mounted
 * on. The looks live in one fixed table, and finished templates are kept by code, so the geometry
 * is made on the first request and reused after that.
 */
#include "game/content/hero/HoverboardModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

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
// Deck thickness. Parts are placed from the deck top at y = 0, so -kThick / 2 is the middle of the
// deck and -kThick its underside.
constexpr float kThick = 0.07f;
Color c(int r, int g, int b) { return Color::rgb255(r, g, b); }

// Sets position and colour for the shapes added after it, so it has to come before each add call.
// It also replaces any rotation left by an earlier part.
void place(engine::MeshBuilder& b, glm::vec3 at, Color c) {
  b.setTransform(glm::translate(glm::mat4(1), at));
  b.setColor(c);
}

// The deck lies along z (the running direction), its top at y = 0.
std::shared_ptr<engine::Mesh> deckMesh(const BoardLook& k) {
  const float length = k.length, width = k.width;
  engine::MeshBuilder b;
  place(b, {0, -kThick / 2, 0}, k.deck);
  engine::Shapes::addRoundedBox(b, {width, kThick, length}, 0.03f, 1);
  // The stripe is 0.01 thick and centred at 0.002, so it reaches 0.007 above the deck. Level with
  // the deck top, the two surfaces would flicker through each other.
  place(b, {0, 0.002f, 0}, k.stripe);
  engine::Shapes::addBox(b, {k.shape == BoardLook::Shape::Twin ? width * 0.6f : 0.12f, 0.01f, length * 0.8f});
  for (float end : {-1.f, 1.f}) {
    // Each cap is 0.12 deep with its centre 0.02 inside the deck's end, so it sticks out 0.04. On
    // a 1.5 long board it covers 0.67 to 0.79, past the end at 0.75.
    place(b, {0, -kThick / 2 + 0.02f, end * (length / 2 - 0.02f)}, k.nose);
    engine::Shapes::addRoundedBox(
        b, {width * (k.shape == BoardLook::Shape::Pointed ? 0.45f : 0.8f), kThick * 0.9f, 0.12f}, 0.02f, 1);
    // A hover pod under each end, where the glow comes from.
    place(b, {0, -kThick - 0.04f, end * length * 0.3f}, k.pod);
    engine::Shapes::addCylinder(b, 0.13f, 0.06f, 10);
  }
  if (k.shape == BoardLook::Shape::Winged)  // swept fins at the tail
    for (float side : {-1.f, 1.f}) {
      // The translation is applied outside the rotation, so each fin turns about its own centre
      // and not about the board's. The sign of side mirrors the angle. At width 0.64 a fin is
      // centred 0.397 out and is 0.256 wide, so before turning its inner edge at 0.269 lies inside
      // the deck's edge at 0.32 and the two stay joined.
      b.setTransform(glm::rotate(glm::translate(glm::mat4(1), {side * width * 0.62f, -kThick / 2, -length * 0.3f}),
                                 glm::radians(side * 25.f), {0, 1, 0}));
      b.setColor(k.nose);
      engine::Shapes::addBox(b, {width * 0.4f, kThick * 0.6f, length * 0.35f});
    }
  if (k.shape == BoardLook::Shape::Guitar) {  // a round body at the tail and a neck ahead
    // The body's radius is 0.7 of the width, so it bulges beyond the deck's half width, 0.462
    // against 0.33 on a 0.66 wide board. The ordinary deck running on ahead of it serves as the
    // neck.
    place(b, {0, -kThick / 2, -length * 0.25f}, k.deck);
    engine::Shapes::addCylinder(b, width * 0.7f, kThick, 14);
    // Raised 0.002 more than the long stripe, which passes beneath this disc in the same colour,
    // so their tops do not coincide.
    place(b, {0, 0.004f, -length * 0.25f}, k.stripe);
    engine::Shapes::addCylinder(b, width * 0.18f, 0.01f, 10);
  }
  return b.build(k.name + "Deck");
}

// Additive blending brightens whatever is behind the glow instead of covering it. The look's own
// alpha is ignored in favour of 0.7.
std::shared_ptr<engine::Material> glowMaterial(const BoardLook& k) {
  auto m = std::make_shared<engine::Material>(k.name + "Glow", engine::Shading::Unlit);
  m->blend = engine::Blend::Additive;
  m->setColor({k.glow.r, k.glow.g, k.glow.b, 0.7f});
  m->setFloat("_Emission", 1);
  return m;
}

// Makes a child of the board, so the emitter belongs to the template and is copied with it. side
// is -1 or 1 and picks the edge: board "001" gets x = -0.275 or 0.275 and z = -0.45, toward the
// tail.
engine::ParticleSystem* sparks(const char* name, GameObject& board, float side, const BoardLook& k) {
  GameObject* edge = GameObject::create(name, &board.transform());
  edge->transform().setLocalPosition({side * k.width / 2, -kThick / 2, -k.length * 0.3f});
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
  s.startColor = k.spark;
  // The end alpha is forced to 0 so that sparks fade out instead of vanishing at full strength.
  s.endColor = {k.sparkEnd.r, k.sparkEnd.g, k.sparkEnd.b, 0};
  return edge->addComponent<engine::ParticleSystem>(s);
}
}  // namespace

// Rows are filled by position in the field order of BoardLook. The seven colours in the middle
// share a type, so swapping two still compiles and only shows on screen. The first row must remain
// "001", because BuildHoverboardTemplate takes the front one.
const std::vector<BoardLook>& BoardLooks() {
  using S = BoardLook::Shape;
  static const std::vector<BoardLook> looks = {
      {"Hoverboard001", "001", 0, 0, c(250, 200, 40), c(30, 30, 36), c(230, 60, 90), c(70, 80, 95), c(90, 230, 255),
       c(255, 230, 120), c(255, 128, 26), 1.5f, 0.55f, S::Classic},
      {"Hoverboard002", "002", 8000, 1, c(40, 40, 60), c(120, 220, 255), c(200, 200, 220), c(30, 30, 40),
       c(150, 120, 255), c(200, 180, 255), c(90, 60, 255), 1.55f, 0.55f, S::Pointed},
      {"Hoverboard003", "003", 10000, 2, c(230, 50, 40), c(250, 250, 250), c(30, 30, 36), c(60, 60, 70),
       c(255, 120, 60), c(255, 200, 80), c(255, 60, 20), 1.6f, 0.58f, S::Twin},
      {"Hoverboard004", "004", 12000, 3, c(40, 200, 90), c(250, 250, 250), c(20, 120, 60), c(60, 70, 70),
       c(120, 255, 140), c(200, 255, 160), c(60, 200, 60), 1.58f, 0.54f, S::Pointed},
      {"Hoverboard005", "005", 20000, 4, c(110, 60, 160), c(250, 200, 40), c(70, 30, 110), c(50, 40, 60),
       c(220, 120, 255), c(255, 200, 255), c(180, 60, 255), 1.7f, 0.64f, S::Winged},
      {"Hoverboard006", "006", 9000, 5, c(255, 170, 200), c(255, 255, 255), c(250, 110, 160), c(200, 150, 170),
       c(255, 180, 230), c(255, 230, 250), c(255, 120, 200), 1.45f, 0.55f, S::Classic},
      {"Hoverboard007", "007", 25000, 6, c(200, 40, 40), c(30, 30, 36), c(250, 250, 250), c(40, 40, 44), c(255, 90, 60),
       c(255, 220, 120), c(255, 80, 40), 1.8f, 0.66f, S::Guitar},
      {"Hoverboard008", "008", 40000, 7, c(240, 190, 50), c(40, 90, 200), c(250, 230, 150), c(150, 110, 40),
       c(255, 230, 120), c(255, 255, 200), c(255, 190, 40), 1.9f, 0.8f, S::Winged},
      {"Hoverboard009", "009", 15000, 8, c(60, 160, 230), c(250, 250, 250), c(250, 200, 40), c(40, 60, 90),
       c(90, 200, 255), c(200, 240, 255), c(40, 140, 255), 1.62f, 0.6f, S::Twin},
      {"Hoverboard010", "010", 30000, 9, c(250, 250, 250), c(230, 40, 50), c(30, 30, 36), c(60, 60, 70), c(255, 80, 80),
       c(255, 200, 200), c(255, 40, 60), 1.72f, 0.6f, S::Pointed},
  };
  return looks;
}

// The code alone is the key: a second look with the same code gets the first one's template,
// whatever its colours or shape. An entry whose object is gone tests false and is built again,
// then overwritten at the end.
GameObject* BuildHoverboard(const BoardLook& k) {
  static std::map<std::string, engine::Ref<GameObject>> built;
  if (auto it = built.find(k.code); it != built.end() && it->second) return it->second.get();
  // A negative result for the layer name falls back to layer 0.
  const int heroLayer = std::max(0, engine::Layers::nameToLayer("KVR-Hero"));
  GameObject* board = GameObject::createTemplate(k.name);
  board->setLayer(heroLayer);

  GameObject* deck = GameObject::create("Deck", &board->transform());
  deck->setLayer(heroLayer);
  deck->addComponent<engine::MeshRenderer>(deckMesh(k), engine::Material::lit({1, 1, 1, 1}, "Hoverboard"));
  GameObject* glow = GameObject::create("Glow", &board->transform());
  glow->setLayer(heroLayer);
  glow->transform().setLocalPosition({0, -kThick - 0.04f, 0});
  // An oval pool of light under the deck.
  glow->transform().setLocalScale({k.width * 1.8f, 1, k.length * 1.25f});
  // The disc has radius 0.5, so its diameter is 1 and the scale above gives its size directly:
  // 0.99 wide and 1.875 long for board "001".
  glow->addComponent<engine::MeshRenderer>(engine::Shapes::cylinder(0.5f, 0.005f, 16, k.glow), glowMaterial(k));

  auto* record = board->addComponent<SkisController>();
  record->idSkis = k.code;
  record->costSkis = k.cost;
  record->noteSkis = k.note;
  auto* sparkEdges = board->addComponent<PlaySparksSkis>();
  sparkEdges->parLeft = sparks("SparksLeft", *board, -1, k);
  sparkEdges->parRight = sparks("SparksRight", *board, 1, k);

  // Every hero ("N01", one skeleton): under his feet, which stand 0.95
  // below his hips at rest.
  auto* placement = board->addComponent<ItemAddHero>();
  placement->setupItem.emplace_back("N01", "Hips", glm::vec3(0, -0.84f, 0.05f), glm::vec3(0), glm::vec3(1));
  built[k.code] = board;
  return board;
}

GameObject* BuildHoverboardTemplate() { return BuildHoverboard(BoardLooks().front()); }
