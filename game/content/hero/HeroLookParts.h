#pragma once
// The low-poly parts of a hero drawn from his look, one mesh per bone of
// the shared skeleton, built once per hero.
#include <memory>
#include <string>

namespace engine {
class Mesh;
}
struct HeroLook;

class HeroLookParts {
 public:
  static std::shared_ptr<engine::Mesh> For(const HeroLook& look, const std::string& bone);
};
