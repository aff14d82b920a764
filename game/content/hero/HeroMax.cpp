#include "game/content/hero/HeroMax.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/hero/BlobShadow.h"
#include "game/content/hero/HoverboardModel.h"
#include "game/content/hero/MaxMoveClips.h"
#include "game/content/hero/MaxParts.h"
#include "game/content/hero/MaxPowerClips.h"
#include "game/content/hero/MaxSkeleton.h"
#include "game/content/hero/MaxSkisClips.h"
#include "game/content/hero/MaxStageClips.h"
#include "game/content/hero/RunStride.h"
#include "game/hero/HeroController.h"
#include "game/hero/ShadowFixed.h"

using engine::GameObject;

namespace {
int layerOr(const char* name, int fallback) {
  int l = engine::Layers::nameToLayer(name);
  return l >= 0 ? l : fallback;
}

GameObject* point(const char* name, GameObject& hero, glm::vec3 at) {
  GameObject* p = GameObject::create(name, &hero.transform());
  p->transform().setLocalPosition(at);
  return p;
}

// With the magnet the moves stay the same: the magnet is held out in his
// right hand while running, flying and riding.
void givePowerClips(HeroController& h) {
  using P = MaxPowerClips;
  h.aniRunMagnet = P::RunMagnet();
  h.aniLeftMagnet = h.aniLeftNormal;
  h.aniRightMagnet = h.aniRightNormal;
  h.aniJumpMagnet = h.aniJumpNormal;
  h.aniDownMagnet = h.aniDownNormal;
  h.aniFallMagnet = h.aniFallNormal;
  h.aniRunRocket = P::RunRocket(false);
  h.aniRunRocketMagnet = P::RunRocket(true);
  h.aniLeftRocket = P::SideRocket(true, false);
  h.aniRightRocket = P::SideRocket(false, false);
  h.aniLeftRocketMagnet = P::SideRocket(true, true);
  h.aniRightRocketMagnet = P::SideRocket(false, true);
  h.aniRunCable = P::RunCable(false);
  h.aniRunCableMagnet = P::RunCable(true);
  h.aniLeftCable = {P::SideCable(true, false)};
  h.aniRightCable = {P::SideCable(false, false)};
  h.aniLeftCableMagnet = {P::SideCable(true, true)};
  h.aniRightCableMagnet = {P::SideCable(false, true)};
  h.aniRunJumper = P::RunJumper();
  h.aniFallRocket = h.aniFallCable = h.aniFallJumper = P::FallAfterFlight();
  h.aniRunBonus = P::RunBonus();
  h.aniMoveUp = P::BalloonUp();
  h.aniDriver = P::BalloonDriver();
}

void giveClips(HeroController& h) {
  h.aniRunNormal = MaxMoveClips::Run();
  h.aniLeftNormal = MaxMoveClips::Side(true);
  h.aniRightNormal = MaxMoveClips::Side(false);
  h.aniSideLeft = MaxMoveClips::LookBack(true);
  h.aniSideRight = MaxMoveClips::LookBack(false);
  h.aniJumpNormal = {MaxMoveClips::Jump()};
  h.aniDownNormal = {MaxMoveClips::Roll()};
  h.aniFallNormal = MaxMoveClips::Fall();
  h.aniMoveDown = MaxMoveClips::Land();
  h.aniDieFront = MaxStageClips::DieFront();
  h.aniDieBack = MaxStageClips::DieBack();
  h.aniDieBackScene = MaxStageClips::DieBackScene();
  h.aniDieCatch = MaxStageClips::DieCatch();
  h.aniCallSkis = MaxSkisClips::Call();
  h.aniRunSkis = h.aniRunSkisMagnet = MaxSkisClips::Ride();
  h.aniIdleMenu = MaxStageClips::IdleMenu();
  h.aniActionMenu = MaxStageClips::ActionMenu();
  h.aniOhNoMenu = MaxStageClips::OhNoMenu();
  givePowerClips(h);
}

// Quick and snappy, as the genre plays: a lane in about 0.18 s, a jump of
// about 0.75 s in the air, a 0.6 s roll.
void tune(HeroController& h) {
  h.numSpeedAct = 2;          // also scales the landing (7) and roll (20) kicks
  h.speedMoveLeftRight = 14;  // 28 units/s: 5 units in 0.18 s
  h.speedMoveBack = 9;        // bounce back at 18 units/s
  h.speedJumpNormal = 10;     // 20 units/s at take-off, easing to two thirds
  h.jumpNormalHeight = 5;     // clears a 4-high block and lands on it
  h.timeFallNormal = 0.08f;
  h.speedJumpPower = 12;
  h.jumpPowerHeight = 7;
  h.timeFallPower = 0.25f;
  h.speedJumpRocket = h.speedJumpJumper = h.speedJumpCable = 8;
  h.speedJumpBonus = 8;
  h.numSpeedAni = 1;  // clips are authored at real time
  // The balloon climbs for about three seconds into the fog, drifts for
  // three more while the world below changes, then lets him drop.
  h.balloonHeight = 40;
  h.speedBalloonFly = 6;
  h.timeFlying = 3;
}
}  // namespace

GameObject* BuildHeroMaxTemplate() {
  static engine::Ref<GameObject> built;
  if (built) return built.get();
  built = BuildHeroFigure({"HeroMax", &MaxParts::For, "001", 0, 0});
  return built.get();
}

GameObject* BuildHeroFigure(const HeroFigure& figure) {
  const int heroLayer = layerOr("KVR-Hero", engine::Layers::Default);
  GameObject* hero = GameObject::createTemplate(figure.name);
  hero->setLayer(heroLayer);

  auto* body = hero->addComponent<engine::Rigidbody>();
  body->setConstraints(engine::FreezeRotation);
  body->setInterpolate(true);

  // The box the contacts are judged on: 1 wide, 2 tall, feet at the origin.
  // Its layer is the one rays skip, so the hero's own rays never find him.
  GameObject* box = point("myCollider", *hero, {0, 1, 0});
  box->setLayer(engine::Layers::IgnoreRaycast);
  box->transform().setLocalScale({1, 2, 1});
  box->addComponent<engine::BoxCollider>();

  GameObject* rayPoint = point("pointCheckRay", *hero, {0, 1, 0});
  GameObject* shadowPoint = point("pointRaycast", *hero, {0, 0.5f, 0});
  GameObject* showPoint = point("pointShowHero", *hero, {0, 0, -3});
  MaxSkeleton::Build(*hero, heroLayer, figure.parts);

  auto* player = hero->addComponent<engine::ClipPlayer>();
  auto* h = hero->addComponent<HeroController>();
  h->myCollider = box;
  h->pointCheckRay = rayPoint;
  h->pointShowHero = showPoint;
  h->aniHero = player;
  h->idHero = figure.idHero;
  h->codeBody = "N01";  // one skeleton: every carried item sits on every hero alike
  h->costHero = figure.costHero;
  h->noteHero = figure.noteHero;
  h->mySkis = BuildHoverboardTemplate();
  giveClips(*h);
  tune(*h);
  for (const HeroClip& clip : {h->aniRunNormal, h->aniIdleMenu}) player->addClip(clip, engine::WrapMode::Loop);
  hero->addComponent<RunStride>();

  auto* shadow = hero->addComponent<ShadowFixed>();
  shadow->fakeShadow = BuildBlobShadowTemplate();
  shadow->pointRaycast = shadowPoint;
  shadow->colliderAllow = engine::Layers::mask({"Default", "KVR-Terrain", "KVR-Barrier"});
  return hero;
}
