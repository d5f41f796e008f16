#pragma once
// Lets maps keyed by std::string be searched with a std::string_view, so looking a picture or
// a sound up by name each frame builds no temporary string.
#include <functional>
#include <string_view>

namespace engine {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace engine
