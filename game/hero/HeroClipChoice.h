#pragma once
// Which clip an action plays in the running style now in force, and which
// kind of clip that records. A style that lacks a clip borrows the one of
// the plain running style, so a hero with only plain clips still moves
// through every power-up; a style with no such action plays nothing.
#include "game/hero/HeroClipSet.h"
#include "game/state/GameTypes.h"

struct ClipPick {
  HeroClip clip;
  TypeAniRun kind = TypeAniRun::none;
};

class HeroClipChoice {
 public:
  static ClipPick Run(const HeroClipSet& set, TypeAniRun style);
  static ClipPick Side(const HeroClipSet& set, TypeAniRun style, bool left);
  static ClipPick Jump(const HeroClipSet& set, TypeAniRun style, bool power);
  static ClipPick Down(const HeroClipSet& set, TypeAniRun style);
  static ClipPick Fall(const HeroClipSet& set, TypeAniRun style);
  // One of the variants with equal chance; none for an empty list.
  static HeroClip Pick(const HeroClipList& list);

 private:
  static HeroClip Side(const HeroClipSet& set, TypeAniRun style, bool left, TypeAniRun& kind);
  static HeroClip Jump(const HeroClipSet& set, TypeAniRun style, bool power, TypeAniRun& kind);
};
