#pragma once
// One board's look: its code and the mesh and material it is drawn with.
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Mesh;
class Material;
}  // namespace engine

struct SetupMeshHoverboard {
  std::string id;
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;

  SetupMeshHoverboard(std::string code, std::shared_ptr<engine::Mesh> m, std::shared_ptr<engine::Material> mat)
      : id(std::move(code)), mesh(std::move(m)), material(std::move(mat)) {}
};
