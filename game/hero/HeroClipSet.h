#pragma once
// The clips a hero template offers, one field per kind of clip. A list field
// holds variants of which one is picked at random each time. Any field may
// stay empty: a hero without a clip simply skips it.
#include <memory>
#include <vector>

namespace engine {
class AnimationClip;
}

using HeroClip = std::shared_ptr<const engine::AnimationClip>;
using HeroClipList = std::vector<HeroClip>;

struct HeroClipSet {
  // Menu screens.
  HeroClip aniIdleMenu, aniActionMenu, aniOhNoMenu;

  // Running styles.
  HeroClip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet, aniRunCable,
      aniRunCableMagnet, aniRunJumper, aniRunBonus;

  HeroClipList aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis, aniJumpSkisPower,
      aniJumpSkisMagnet, aniJumpSkisMagnetPower;

  HeroClip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallCable, aniFallJumper;

  HeroClip aniLeftNormal, aniLeftMagnet, aniLeftSkis, aniLeftSkisMagnet, aniLeftRocket, aniLeftRocketMagnet;
  HeroClipList aniLeftCable, aniLeftCableMagnet;
  HeroClip aniRightNormal, aniRightMagnet, aniRightSkis, aniRightSkisMagnet, aniRightRocket, aniRightRocketMagnet;
  HeroClipList aniRightCable, aniRightCableMagnet;

  HeroClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;

  HeroClip aniCallSkis;
  HeroClip aniMoveUp, aniMoveDown, aniDriver;  // the balloon
  HeroClip aniSideLeft, aniSideRight;          // looking back after a bounce
  HeroClip aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
  HeroClip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
};
