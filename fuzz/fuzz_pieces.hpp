#pragma once
// The save fuzzers read one input as several files: it is cut into pieces at every "\n--\n".
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

inline std::vector<std::string> pieces(std::string_view input) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = input.find("\n--\n", from);
    out.emplace_back(input.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 4;
  }
  return out;
}

}  // namespace fuzzing
