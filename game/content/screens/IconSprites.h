#pragma once
// The interface's icons, drawn by code as filled shapes with a dark rim so
// they read at 24 px over the 3D scene as well as on a panel.
#include "game/state/Modules.h"

enum class Icon {
  Key,
  Coin,
  Hoverboard,
  HeadStart,
  ScoreBooster,
  MysteryBox,
  Magnet,
  Sneakers,
  Jetpack,
  Hoverbike,
  Pause,
  Play,
  Home,
  Shop,
  Settings,
  Trophy,
  Sound,
  Music,
  Missions,
  Challenge,
  Hero,
  Online,
  Close,
  Check,
  Plus,
  Shield,
  Games,
  Trampoline,
  Balloon,
  Count
};

class IconSprites {
 public:
  // The icon, drawn once and kept.
  static SpriteRef Get(Icon icon);
  // The flag of language i (0..10, as the language table orders them);
  // any other index shows a neutral banner.
  static SpriteRef Flag(int indexLanguage);
};
