/*
 * Maps a running style to a clip for running, changing lane, jumping, rolling or falling, together
 * with the kind to record for it. Where the style has its own clip, that one is used; otherwise
 * the plain clip of the same action stands in. The kind still names the style asked for, so later
 * checks on the recorded kind do not notice the loan. A style without the action yields an empty
 * pick.
 */
#include "game/hero/HeroClipChoice.h"

#include "engine/core/Random.h"

using T = TypeAniRun;

HeroClip HeroClipChoice::Pick(const HeroClipList& list) {
  // An empty list has no valid index, so it must leave before the draw. With three variants the
  // draw has to give 0, 1 or 2: the size itself is excluded.
  if (list.empty()) return nullptr;
  return list[engine::Random::range(0, static_cast<int>(list.size()))];
}

ClipPick HeroClipChoice::Run(const HeroClipSet& s, TypeAniRun style) {
  HeroClip clip;
  switch (style) {
    case T::runNormal: clip = s.aniRunNormal; break;
    case T::runMagnet: clip = s.aniRunMagnet; break;
    case T::runSkis: clip = s.aniRunSkis; break;
    case T::runSkisMagnet: clip = s.aniRunSkisMagnet; break;
    case T::runRocket: clip = s.aniRunRocket; break;
    case T::runRocketMagnet: clip = s.aniRunRocketMagnet; break;
    case T::runCable: clip = s.aniRunCable; break;
    case T::runCableMagnet: clip = s.aniRunCableMagnet; break;
    case T::runJumper: clip = s.aniRunJumper; break;
    default: return {};
  }
  // A runMagnet request without a magnet clip returns aniRunNormal but keeps the kind runMagnet.
  // If the plain clip is empty too, the clip is null while the kind is set.
  return {clip ? clip : s.aniRunNormal, style};
}

// Reports two different failures: a null clip with a kind set means the hero lacks that clip,
// while kind none means the style has no side move. The public overload borrows a clip only in the
// first case.
HeroClip HeroClipChoice::Side(const HeroClipSet& s, TypeAniRun style, bool left, TypeAniRun& kind) {
  switch (style) {
    case T::runNormal:
      kind = left ? T::moveNormalLeft : T::moveNormalRight;
      return left ? s.aniLeftNormal : s.aniRightNormal;
    case T::runMagnet:
      kind = left ? T::moveMagnetLeft : T::moveMagnetRight;
      return left ? s.aniLeftMagnet : s.aniRightMagnet;
    case T::runSkis: kind = left ? T::moveSkisLeft : T::moveSkisRight; return left ? s.aniLeftSkis : s.aniRightSkis;
    case T::runSkisMagnet:
      kind = left ? T::moveSkisMagnetLeft : T::moveSkisMagnetRight;
      return left ? s.aniLeftSkisMagnet : s.aniRightSkisMagnet;
    case T::runRocket:
      kind = left ? T::moveRocketLeft : T::moveRocketRight;
      return left ? s.aniLeftRocket : s.aniRightRocket;
    case T::runRocketMagnet:
      kind = left ? T::moveRocketMagnetLeft : T::moveRocketMagnetRight;
      return left ? s.aniLeftRocketMagnet : s.aniRightRocketMagnet;
    case T::runCable:
      kind = left ? T::moveCableLeft : T::moveCableRight;
      return Pick(left ? s.aniLeftCable : s.aniRightCable);
    case T::runCableMagnet:
      kind = left ? T::moveCableMagnetLeft : T::moveCableMagnetRight;
      return Pick(left ? s.aniLeftCableMagnet : s.aniRightCableMagnet);
    default: kind = T::none; return nullptr;
  }
}

ClipPick HeroClipChoice::Side(const HeroClipSet& s, TypeAniRun style, bool left) {
  TypeAniRun kind = T::none;
  HeroClip clip = Side(s, style, left, kind);
  if (kind == T::none) return {};
  // The loan keeps the direction: a left move on the cable with an empty aniLeftCable plays
  // aniLeftNormal and records moveCableLeft.
  return {clip ? clip : (left ? s.aniLeftNormal : s.aniRightNormal), kind};
}

HeroClip HeroClipChoice::Jump(const HeroClipSet& s, TypeAniRun style, bool power, TypeAniRun& kind) {
  switch (style) {
    case T::runNormal:
      kind = power ? T::jumpPower : T::jumpNormal;
      return Pick(power ? s.aniJumpPower : s.aniJumpNormal);
    case T::runMagnet:
      kind = power ? T::jumpMagnetPower : T::jumpMagnet;
      return Pick(power ? s.aniJumpMagnetPower : s.aniJumpMagnet);
    case T::runSkis:
      kind = power ? T::jumpSkisPower : T::jumpSkis;
      return Pick(power ? s.aniJumpSkisPower : s.aniJumpSkis);
    case T::runSkisMagnet:
      kind = power ? T::jumpSkisMagnetPower : T::jumpSkisMagnet;
      return Pick(power ? s.aniJumpSkisMagnetPower : s.aniJumpSkisMagnet);
    // Rocket, cable and jumper styles end here, so no jump clip is borrowed for them.
    default: kind = T::none; return nullptr;
  }
}

ClipPick HeroClipChoice::Jump(const HeroClipSet& s, TypeAniRun style, bool power) {
  TypeAniRun kind = T::none;
  HeroClip clip = Jump(s, style, power, kind);
  if (kind == T::none) return {};
  // Two steps of borrowing: a power jump on the board with no clips of its own tries aniJumpPower,
  // then aniJumpNormal, and is still recorded as jumpSkisPower.
  if (!clip) clip = Pick(power ? s.aniJumpPower : s.aniJumpNormal);
  if (!clip) clip = Pick(s.aniJumpNormal);
  return {clip, kind};
}

ClipPick HeroClipChoice::Down(const HeroClipSet& s, TypeAniRun style) {
  HeroClip clip;
  TypeAniRun kind;
  switch (style) {
    case T::runNormal:
      kind = T::downNormal;
      clip = Pick(s.aniDownNormal);
      break;
    case T::runMagnet:
      kind = T::downMagnet;
      clip = Pick(s.aniDownMagnet);
      break;
    case T::runSkis:
      kind = T::downSkis;
      clip = Pick(s.aniDownSkis);
      break;
    case T::runSkisMagnet:
      kind = T::downSkisMagnet;
      clip = Pick(s.aniDownSkisMagnet);
      break;
    default: return {};
  }
  // Pick runs again on the plain list only when the style's own list gave nothing.
  return {clip ? clip : Pick(s.aniDownNormal), kind};
}

ClipPick HeroClipChoice::Fall(const HeroClipSet& s, TypeAniRun style) {
  HeroClip clip;
  TypeAniRun kind;
  switch (style) {
    case T::runNormal:
      kind = T::fallNormal;
      clip = s.aniFallNormal;
      break;
    case T::runMagnet:
      kind = T::fallMagnet;
      clip = s.aniFallMagnet;
      break;
    case T::runSkis:
      kind = T::fallSkis;
      clip = s.aniFallSkis;
      break;
    case T::runSkisMagnet:
      kind = T::fallSkisMagnet;
      clip = s.aniFallSkisMagnet;
      break;
    // The empty pick makes SetAniFalling leave the current clip running, though the hero's status
    // still becomes fall.
    default: return {};
  }
  return {clip ? clip : s.aniFallNormal, kind};
}
