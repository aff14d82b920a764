#include "game/content/hero/HeroLooks.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/hero/HeroLookParts.h"
#include "game/content/hero/HeroMax.h"

using engine::Color;
using Top = HeroLook::Top;
using Headwear = HeroLook::Headwear;

namespace {
Color c(int r, int g, int b) { return Color::rgb255(r, g, b); }
}  // namespace

const std::vector<HeroLook>& HeroLooks::All() {
  static const std::vector<HeroLook> looks = {
      // Stella: a skater in a teal tank top and denim shorts, a ponytail.
      {"HeroStella", "002", 10000, 1, c(246, 206, 172), c(40, 190, 180), c(24, 140, 132), c(70, 110, 190),
       c(250, 250, 250), c(250, 120, 160), c(236, 190, 80), c(250, 120, 160), Top::Tank, Headwear::Ponytail, 0.9f, 1.0f,
       0.88f, 1.02f},
      // Tadita: a fringed tunic, two braids and a feather.
      {"HeroTadita", "003", 15000, 2, c(196, 130, 90), c(190, 120, 70), c(150, 86, 46), c(120, 76, 48), c(130, 84, 50),
       c(90, 56, 34), c(40, 28, 24), c(240, 240, 230), Top::Tunic, Headwear::Feather, 0.92f, 1.0f, 0.9f, 1.0f},
      // Akio: a white karate gi, black belt, red headband.
      {"HeroAkio", "004", 20000, 3, c(240, 204, 164), c(245, 245, 240), c(200, 200, 196), c(245, 245, 240),
       c(60, 60, 70), c(30, 30, 36), c(24, 24, 30), c(230, 40, 50), Top::Gi, Headwear::Headband, 1.0f, 1.0f, 1.0f,
       1.0f},
      // Runubis: a tall jackal-headed guardian in linen and gold.
      {"HeroRunubis", "005", 40000, 4, c(150, 100, 60), c(240, 232, 210), c(200, 170, 90), c(240, 232, 210),
       c(200, 160, 60), c(150, 110, 40), c(36, 36, 44), c(60, 90, 200), Top::Wrap, Headwear::JackalMask, 1.18f, 1.05f,
       1.15f, 1.08f},
      // Rock Star: a black leather jacket, a red mohawk, a guitar on his back.
      {"HeroRockStar", "006", 30000, 5, c(236, 196, 170), c(36, 36, 42), c(20, 20, 24), c(60, 60, 80), c(30, 30, 36),
       c(220, 220, 220), c(30, 30, 36), c(230, 40, 60), Top::Jacket, Headwear::Mohawk, 1.08f, 0.95f, 0.95f, 0.98f},
      // Kiki: the smallest, in a bright dancer's dress, two puffs of hair.
      {"HeroKiki", "007", 25000, 6, c(120, 78, 52), c(250, 200, 40), c(230, 110, 40), c(250, 200, 40), c(240, 80, 120),
       c(250, 250, 250), c(30, 22, 20), c(80, 200, 120), Top::Dress, Headwear::Puffs, 0.86f, 0.95f, 0.85f, 1.1f},
  };
  return looks;
}

engine::GameObject* HeroLooks::Build(const HeroLook& look) {
  static std::map<std::string, engine::Ref<engine::GameObject>> built;
  if (auto it = built.find(look.code); it != built.end() && it->second) return it->second.get();
  const HeroLook* self = &look;
  engine::GameObject* hero =
      BuildHeroFigure({look.name.c_str(), [self](const std::string& bone) { return HeroLookParts::For(*self, bone); },
                       look.code, look.cost, look.note});
  built[look.code] = hero;
  return hero;
}
