#pragma once
// The count under a stack's icon, "x12". Restoring a saved inventory adds its units one at a
// time and shows the count after each, so this is built without a formatting library call.
#include <charconv>
#include <cstdint>
#include <string>

namespace game {

inline std::string stackCountText(std::int32_t count) {
  char text[16] = {'x'};
  const auto written = std::to_chars(text + 1, text + sizeof text, count);
  return std::string(text, written.ptr);
}

}  // namespace game
