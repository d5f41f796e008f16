#pragma once
// Physics layers by name. "Default" is layer 0 and "UI" layer 5; other names get the next free
// index the first time they are asked for, so "duckRay" means the same layer everywhere.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

int layerIndex(std::string_view name);  // 0..31; logs an error and returns 0 when full
std::string_view layerName(int index);
std::uint32_t layerMask(std::initializer_list<std::string_view> names);
inline constexpr std::uint32_t kAllLayersMask = 0xFFFFFFFFu;

}  // namespace engine
