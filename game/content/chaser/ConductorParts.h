#pragma once
// The low-poly pieces of the tram conductor who chases the hero: a navy
// greatcoat with brass buttons, a peaked cap with a gold band, a moustache,
// a ticket satchel and the brass whistle on its cord. One mesh per bone, in
// the bone's own space; built once and shared.
#include <memory>
#include <string>

namespace engine {
class Mesh;
}

class ConductorParts {
 public:
  static std::shared_ptr<engine::Mesh> For(const std::string& bone);
};
