#pragma once
// The low-poly pieces of Max's body, one mesh per bone, in the bone's own
// space (limbs hang down from their joint). Built once and shared.
#include <memory>
#include <string>

namespace engine {
class Mesh;
}

class MaxParts {
 public:
  static std::shared_ptr<engine::Mesh> For(const std::string& bone);
};
