#pragma once
// The six heroes beside Max, built on his skeleton (so every one of his
// clips plays on them) with parts of their own: proportions, colours,
// clothes and one accessory each. Codes "002" to "007", in the order of the
// language table's hero cards.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

struct HeroLook {
  enum class Top { Hoodie, Tank, Tunic, Gi, Wrap, Jacket, Dress };
  enum class Headwear { None, Ponytail, Feather, Headband, JackalMask, Mohawk, Puffs };

  std::string name;  // template name and mesh family
  std::string code;
  float cost;
  int note;  // card index in heroInfoHero
  engine::Color skin, top, topDark, legs, shoe, sole, hair, accent;
  Top topKind;
  Headwear headwear;
  // Proportions against Max: shoulders and chest, hips, limbs, head.
  float chest, hips, limbs, head;
};

class HeroLooks {
 public:
  static const std::vector<HeroLook>& All();
  // The hero template of a look; built once.
  static engine::GameObject* Build(const HeroLook& look);
};
