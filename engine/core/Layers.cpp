/*
 * Holds one table of 32 layer names and turns names into indices and bit masks. The table is made
 * on first use from the built-in names; define overwrites one entry and reset restores the
 * built-ins.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32> builtIn() {
  std::array<std::string, 32> a;
  a[0] = "Default";
  a[1] = "TransparentFX";
  a[2] = "Ignore Raycast";
  a[4] = "Water";
  a[5] = "UI";
  return a;
}

std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = builtIn();
  return n;
}
}  // namespace

void Layers::define(int index, std::string name) {
  if (index < 0 || index >= 32) {
    log("layer index ", index, " is out of range");
    return;
  }
  names()[index] = std::move(name);
}

void Layers::reset() { names() = builtIn(); }

int Layers::nameToLayer(std::string_view name) {
  for (int i = 0; i < 32; ++i)
    if (!names()[i].empty() && names()[i] == name) return i;
  return -1;
}

std::string Layers::layerToName(int index) { return index >= 0 && index < 32 ? names()[index] : std::string(); }

std::uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
  std::uint32_t m = 0;
  for (auto n : list) {
    int i = nameToLayer(n);
    // An unknown name adds no bit. With the built-in names, "Default" and "UI" give 1 | 32 = 33.
    if (i >= 0) m |= 1u << i;
  }
  return m;
}

}  // namespace engine
