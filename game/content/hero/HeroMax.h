#pragma once
// Max, hero "001": the template the main controller copies at each game.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

// Built once; later calls return the same template.
engine::GameObject* BuildHeroMaxTemplate();

// A hero template on Max's skeleton, rig, clips and tuning, with its own
// parts and record (code, price, card).
struct HeroFigure {
  const char* name;
  std::function<std::shared_ptr<engine::Mesh>(const std::string& bone)> parts;
  std::string idHero;
  float costHero;
  int noteHero;
};
engine::GameObject* BuildHeroFigure(const HeroFigure& figure);
