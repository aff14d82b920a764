#pragma once
// The ordered segment codes of one theme, walked first to last and wrapped.
#include <string>
#include <utility>
#include <vector>

class ListCodeTerrain {
 public:
  explicit ListCodeTerrain(std::vector<std::string>&& codes) : listTerrain(std::move(codes)) {}
  std::vector<std::string> listTerrain;
};
