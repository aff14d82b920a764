#pragma once
// The built segments of one theme, index-aligned with its codes. An entry is
// empty where a code had no template.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ListUseTerrain {
 public:
  explicit ListUseTerrain(std::vector<engine::Ref<engine::GameObject>>&& segments) : listTerrain(std::move(segments)) {}
  std::vector<engine::Ref<engine::GameObject>> listTerrain;
};
