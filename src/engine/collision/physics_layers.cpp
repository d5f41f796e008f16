/*
 * Keeps one table of 32 layer names shared by all callers; a name not yet known takes a free slot
 * when layerIndex() is first asked for it.
 */
#include "engine/collision/physics_layers.hpp"

#include <array>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::array<std::string, 32>& names() {
  static std::array<std::string, 32> table = [] {
    std::array<std::string, 32> t;
    t[0] = "Default";
    t[5] = "UI";
    return t;
  }();
  return table;
}

}  // namespace

int layerIndex(std::string_view name) {
  auto& table = names();
  for (int i = 0; i < 32; ++i)
    if (table[static_cast<size_t>(i)] == name) return i;
  // Slot 0 is never handed out. The first four new names get 1 to 4 and the fifth gets 6, since UI
  // holds 5.
  for (int i = 1; i < 32; ++i) {
    if (!table[static_cast<size_t>(i)].empty()) continue;
    table[static_cast<size_t>(i)] = std::string(name);
    return i;
  }
  logError("no free physics layer for " + std::string(name));
  return 0;
}

std::string_view layerName(int index) {
  if (index < 0 || index >= 32) return {};
  return names()[static_cast<size_t>(index)];
}

std::uint32_t layerMask(std::initializer_list<std::string_view> list) {
  std::uint32_t mask = 0;
  // "Default" and "UI" together give 1 | 32 = 33.
  for (std::string_view name : list) mask |= 1u << layerIndex(name);
  return mask;
}

}  // namespace engine
